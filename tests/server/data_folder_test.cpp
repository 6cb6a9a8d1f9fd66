// The server's data folder may be one that the user keeps other files in.
#include <filesystem>

#include <sys/stat.h>

#include "engine/os/files.h"
#include "server/server.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

namespace ostrel::server {
namespace {

namespace fs = std::filesystem;

using DataFolderTest = EngineTest;

// What an older server left open is closed at the start, and nothing of the user's: neither the
// folder itself nor a file of theirs beside the server's.
TEST_F(DataFolderTest, TheServerClosesOnlyWhatItMakesThere) {
  const TemporaryFolder data;
  ReplaceFile(data / "notes", AsBytes("the user's"));
  ReplaceFile(data / "players.db", {});
  CreateFolders(data / "sign_in");
  const struct {
    fs::path path;
    unsigned before;
    unsigned after;
  } kCases[] = {
      {data.Path(), 0755, 0755},
      {data / "notes", 0644, 0644},
      {data / "players.db", 0644, 0600},
      {data / "sign_in", 0755, 0700},
  };
  for (const auto& each : kCases) fs::permissions(each.path, fs::perms(each.before));

  const Server server(ServerOptions{
      .dataFolder = data.Path(),
      .privateKeyFile = ContentLayout::OfThisBuild().root.parent_path() / "test_key.pem"});
  for (const auto& each : kCases) {
    EXPECT_EQ(fs::status(each.path).permissions(), fs::perms(each.after)) << each.path;
  }
}

// The game's data folder, which the server made for the settings that it writes there before the
// game first starts, was open to everyone; one that the user made stays as the user made it.
TEST_F(DataFolderTest, TheGamesFolderThatTheServerMakesIsTheOwnersAlone) {
  const TemporaryFolder top;
  CreateFolders(top / "users");
  fs::permissions(top / "users", fs::perms(0755));
  // As a shell leaves it, whatever an earlier test in this process set.
  const mode_t mask = ::umask(022);
  {
    const Server server(ServerOptions{
        .dataFolder = top / "server",
        .privateKeyFile = ContentLayout::OfThisBuild().root.parent_path() / "test_key.pem"});
    server.WriteClientSettings(top / "game/settings.json");
    server.WriteClientSettings(top / "users/settings.json");
  }
  ::umask(mask);
  EXPECT_EQ(fs::status(top / "game").permissions(), fs::perms(0700));
  EXPECT_EQ(fs::status(top / "users").permissions(), fs::perms(0755));
  EXPECT_EQ(fs::status(top / "users/settings.json").permissions(), fs::perms(0600));
}

}  // namespace
}  // namespace ostrel::server
