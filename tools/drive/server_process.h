// The stand-in server in a child process, as players have it beside the game, so that whatever
// this process holds is the client's alone. It follows the client's clock, which may be virtual.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>

#include <sys/types.h>

#include "engine/core/time.h"
#include "server/server_options.h"
#include "service/core/build_settings.h"

namespace ostrel::drive {

class ServerProcess {
 public:
  // Returns once the server listens, and has written the client's settings to `settingsFile`.
  // Call it before any thread exists. Throws StepError when the server does not start.
  ServerProcess(server::ServerOptions options, const std::filesystem::path& settingsFile,
                Time::WallTime now);
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  // Stops the server and waits for its process.
  ~ServerProcess();

  const BuildSettings& ClientSettings() const { return _settings; }
  // What the server takes for the time from now on.
  void ShowTime(Time::WallTime now);

 private:
  void Stop();

  // A page shared with the child: milliseconds of universal time.
  std::atomic<std::int64_t>* _clock = nullptr;
  pid_t _child = -1;
  // Closed, it tells the child to stop.
  int _holdFile = -1;
  BuildSettings _settings;
};

}  // namespace ostrel::drive
