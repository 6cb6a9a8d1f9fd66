// A request body as a handler reads it, for every endpoint of the server. The input is the path on
// its first line and the body after it. Each input acts on the same freshly made player and is
// undone afterwards, so that one input cannot change what the next one finds.
#include <filesystem>
#include <string>

#include <unistd.h>

#include "fuzz/target.h"
#include "server/api/api.h"
#include "server/api/call.h"
#include "server/api/route.h"
#include "server/rules/new_player.h"

namespace ostrel {
namespace {

struct Undo : std::runtime_error {
  Undo() : std::runtime_error("undone") {}
};

// A server of its own, on data that goes with the fuzzer.
struct Stage {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ostrel-fuzz-server-" + std::to_string(::getpid()));
  bool made = std::filesystem::create_directories(folder);
  server::Api api{
      {.dataFolder = folder,
       .privateKeyFile = ContentLayout::OfThisBuild().root.parent_path() / "fuzz_key.pem",
       .clock = [] { return Time::WallTime{} + std::chrono::days(20000); },
       .logsRequests = false}};

  ~Stage() { std::filesystem::remove_all(folder); }
};

server::Api& TheApi() {
  static Stage stage;
  return stage.api;
}

// A player as the registration leaves one.
const std::string& ThePlayer() {
  static const std::string playerId = [] {
    std::string made;
    TheApi().Transact(
        [&](server::Call& call) { made = server::CreatePlayer(call).User().playerId; });
    return made;
  }();
  return playerId;
}

}  // namespace

OSTREL_FUZZ(input) {
  const std::string& playerId = ThePlayer();
  const std::string_view text = AsText(input);
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return;
  const server::Route* route = server::Route::Find(text.substr(0, end));
  if (!route) return;
  TheApi().Transact([&](server::Call& call) {
    if (route->access != server::Access::kAnyone) call.ActAs(*call.FindPlayer(playerId));
    route->handle(call, text.substr(end + 1));
    throw Undo();
  });
}

}  // namespace ostrel
