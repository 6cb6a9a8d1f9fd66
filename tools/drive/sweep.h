// Refusing one request of a script, to see that the player can go on from wherever it leaves them.
//
//   ostrel-drive --requests /tmp/plaza.requests tests/journeys/circle_plaza.steps
//   ostrel-drive --refuse "1 /api/guild/plaza/list 2 code 100001" tests/journeys/circle_plaza.steps
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel::server {
class Server;
}

namespace ostrel::drive {

class Session;

struct Refusal {
  // Counted from 0 by the `restart`s before it.
  int life = 0;
  // The request that comes after `passes` others whose path contains `path`, in that life.
  std::string path;
  int passes = 0;
  // As `server fail` reads it: "code 100001", "cut" and so on.
  std::string fault;
};

// Reads "LIFE PATH PASSES FAULT"; throws StepError.
Refusal ReadRefusal(std::string_view text);

struct SweepOptions {
  // Each life appends to it a line "LIFE PAGE PATH" for each request, with the page on which it
  // went out; "-" stands for no page yet.
  std::filesystem::path requestsFile;
  std::optional<Refusal> refusal;
};

// Thrown out of the frame in which the refused request reached the server, so that the script
// goes no further.
struct Refused {};

// Watches the requests of one life, from its construction on. It runs in the session's frames, so
// make it after whatever else takes a part in them.
class SweepWatch {
 public:
  SweepWatch(Session& session, const SweepOptions& options, int life);
  ~SweepWatch();
  SweepWatch(const SweepWatch&) = delete;
  SweepWatch& operator=(const SweepWatch&) = delete;

  bool IsRefusing() const;
  // After Refused: closes what the game shows and tries the page. Prints "sweep: …" and returns
  // whether the page answered.
  bool GoesOn();
  // When the script ended without its refusal: says so.
  void ReportUnrefused() const;

 private:
  void LookAtRequests();

  Session& _session;
  const SweepOptions& _options;
  int _life = 0;
  bool _isRefused = false;
  const server::Server* _server = nullptr;
  std::size_t _seen = 0;
  int _matching = 0;
  std::string _listing;
};

}  // namespace ostrel::drive
