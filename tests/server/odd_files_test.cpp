// What the server reads from its data folder is its own regular files: anything else in their place
// costs only itself, and never holds the server up or fills the machine's memory.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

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
  // With the key in the data folder, as the program has it.
  std::optional<Server> NewServerOfItsOwnKey() {
    return std::optional<Server>(std::in_place, ServerOptions{.dataFolder = _data.Path()});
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

// A link had the players written wherever it led.
TEST_F(OddFilesTest, APlayersDatabaseThatIsNoRegularFileIsNamedAndNotOpened) {
  NewServer();
  const TemporaryFolder elsewhere;
  const fs::path outside = elsewhere / "players.db";
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* says;
  } kinds[] = {
      {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
       "it is not a regular file"},
      {"a link", [&](const fs::path& file) { fs::create_symlink(outside, file); }, "it is a link"},
  };
  for (const auto& [kind, make, says] : kinds) {
    for (const char* name : {"players.db", "players.db-wal"}) {
      const fs::path file = DataFile(name);
      RemoveFile(file);
      make(file);
      EXPECT_THAT([&] { NewServer(); }, testing::ThrowsMessage<std::runtime_error>(
                                            testing::HasSubstr(file.string() + ": " + says)))
          << name << " as " << kind;
      EXPECT_FALSE(fs::exists(outside)) << name << " as " << kind;
      RemoveFile(file);
    }
  }
}

// In place of a key, these were taken for no key at all and written over without a word, and a
// file that never ends was read until the memory ran out. Each is set aside, where it may be
// mended, and the log names it.
TEST_F(OddFilesTest, AKeyThatCannotBeReadIsSetAsideAndNamed) {
  const struct {
    const char* name;
    void (*make)(const fs::path&);
  } kinds[] = {
      {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
      {"a file of 3 GiB",
       [](const fs::path& file) {
         ReplaceFile(file, {});
         fs::resize_file(file, std::uintmax_t{3} << 30);
       }},
      {"a link to a sound key elsewhere",
       [](const fs::path& file) {
         fs::create_symlink(ContentLayout::OfThisBuild().root.parent_path() / "test_key.pem", file);
       }},
      {"blank", [](const fs::path& file) { ReplaceFile(file, AsBytes(" \n")); }},
  };
  NewServerOfItsOwnKey();
  for (const char* key : {"private_key.pem", "store_receipt_key.txt"}) {
    const fs::path file = DataFile(key);
    fs::path aside = file;
    aside += ".damaged";
    for (const auto& [name, make] : kinds) {
      const std::string was = ReadRegularFile(file, kMostKeptFileBytes);
      RemoveFile(file);
      make(file);
      const fs::file_status planted = fs::symlink_status(file);
      ASSERT_NO_THROW(NewServerOfItsOwnKey()) << key << " as " << name;
      EXPECT_THAT(TakeReports(),
                  testing::ElementsAre(testing::AllOf(
                      testing::HasSubstr(file.string()),
                      testing::HasSubstr("set aside as " + aside.filename().string()))))
          << key << " as " << name;
      EXPECT_EQ(fs::symlink_status(aside).type(), planted.type()) << key << " as " << name;
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << key << " as " << name;
      EXPECT_NE(ReadRegularFile(file, kMostKeptFileBytes), was) << key << " as " << name;
      fs::remove(aside);
    }
  }
}

// The folder named for the server, linked elsewhere, had the players and the keys written wherever
// it led; a file there stopped the start with "File exists". Neither is used, and each is named.
TEST_F(OddFilesTest, ADataFolderThatIsALinkOrAFileIsNamedAndNotUsed) {
  const TemporaryFolder place;
  const TemporaryFolder elsewhere;
  const fs::path data = place / "server";
  const struct {
    const char* name;
    void (*make)(const fs::path& data, const fs::path& elsewhere);
    const char* says;
  } cases[] = {
      {"a link to a folder",
       [](const fs::path& data, const fs::path& elsewhere) {
         fs::create_directory_symlink(elsewhere, data);
       },
       "is a link"},
      {"a file",
       [](const fs::path& data, const fs::path&) { ReplaceFile(data, AsBytes("the user's")); },
       "is not a folder"},
  };
  for (const auto& [name, make, says] : cases) {
    make(data, elsewhere.Path());
    EXPECT_THAT(
        [&] {
          const Server server(ServerOptions{
              .dataFolder = data,
              .privateKeyFile = ContentLayout::OfThisBuild().root.parent_path() / "test_key.pem"});
        },
        testing::ThrowsMessage<FileError>(
            testing::AllOf(testing::HasSubstr(data.string()), testing::HasSubstr(says))))
        << name;
    EXPECT_THAT(ListFilesBelow(elsewhere.Path()), testing::IsEmpty()) << name;
    fs::remove(data);
  }
}

}  // namespace
}  // namespace ostrel::server
