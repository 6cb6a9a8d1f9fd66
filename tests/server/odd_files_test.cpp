// What the server reads from its data folder is its own regular files: anything else in their place
// costs only itself, and never holds the server up or fills the machine's memory.
#include <filesystem>
#include <optional>

#include <sys/stat.h>

#include "engine/os/files.h"
#include "server/server.h"
#include "server/state/regular_files.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

namespace ostrel::server {
namespace {

namespace fs = std::filesystem;

class OddFilesTest : public EngineTest {
 protected:
  std::optional<Server> NewServer() {
    return std::optional<Server>(
        std::in_place,
        ServerOptions{
            .dataFolder = _data.Path(),
            .privateKeyFile = ContentLayout::OfThisBuild().root.parent_path() / "test_key.pem"});
  }

  fs::path DataFile(const char* name) const { return _data / name; }
  fs::path SettingsFile() const { return _client / "settings.json"; }

 private:
  TemporaryFolder _data;
  TemporaryFolder _client;
};

// As a FIFO, the kept seeds hung the server's start; linked to /dev/zero, they were read until the
// memory ran out. The seeds of the settings then stay, and are kept again.
TEST_F(OddFilesTest, KeptSeedsThatAreNoRegularFileAreLeftOutAndWrittenAgain) {
  const BuildSettings first = NewServer()->WriteClientSettings(SettingsFile());
  const fs::path seeds = DataFile("client_save_seeds.json");
  const struct {
    const char* name;
    void (*make)(const fs::path&);
  } cases[] = {
      {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
  };
  for (const auto& [name, make] : cases) {
    RemoveFile(seeds);
    make(seeds);
    const BuildSettings again = NewServer()->WriteClientSettings(SettingsFile());
    EXPECT_EQ(again.saveIvSeed, first.saveIvSeed) << name;
    EXPECT_EQ(again.saveKeySeed, first.saveKeySeed) << name;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(seeds))) << name;
    EXPECT_THAT(ReadRegularFile(seeds, kMostKeptFileBytes), testing::HasSubstr(first.saveKeySeed))
        << name;
  }
}

TEST_F(OddFilesTest, APlayersDatabaseThatIsNoRegularFileIsNamedAndNotOpened) {
  NewServer();
  for (const char* name : {"players.db", "players.db-wal"}) {
    const fs::path file = DataFile(name);
    RemoveFile(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_THAT([&] { NewServer(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                                          file.string() + ": it is not a regular file")));
    RemoveFile(file);
  }
}

}  // namespace
}  // namespace ostrel::server
