// How a server is set up.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/asset/content_layout.h"
#include "engine/core/time.h"
#include "server/http/listener.h"

namespace ostrel::server {

struct ServerOptions {
  // Holds the players, the keys and the game's socket. It is made when missing.
  std::filesystem::path dataFolder;
  // Of the help pages; 0 takes any free port.
  int port = 0;
  ContentLayout content = ContentLayout::OfThisBuild();
  // Unset, it lies in the data folder. Tests share one, since making a key takes a while.
  std::filesystem::path privateKeyFile;
  // Universal time, asked from the server's threads. An embedded server follows the engine's clock.
  std::function<Time::WallTime()> clock = Time::UtcNow;
  std::uint64_t seed = 1;
  // A connection that sends nothing for this long is closed. It holds no thread meanwhile.
  std::chrono::milliseconds idleTime = kIdleTime;
  // Whether `Server::Requests` remembers anything.
  bool logsRequests = true;
  // Sets whether players who register from now on start with the tutorial done; unset, the data
  // folder keeps what it was last told.
  std::optional<bool> completesTutorial;
};

}  // namespace ostrel::server
