#include "service/core/build_settings.h"

#include "engine/json/json_value.h"
#include "engine/os/files.h"
#include "service/api/server_proof.h"
#include "service/user/local_save_file.h"
#include "tests/fixtures/server_test.h"

namespace ostrel {
namespace {

using BuildSettingsTest = ServerTest;

TEST_F(BuildSettingsTest, AMissingOrMalformedSettingIsNamed) {
  const auto file = DataFolder() / "settings.json";
  EXPECT_EQ(Server().WriteClientSettings(file).saveKeySeed, BuildSettings::Current().saveKeySeed)
      << "new seeds would lose every save";

  const auto good = FromJson<JsonValue>(ReadTextFile(file));
  const std::string key = BuildSettings::Current().serverProofKey;
  // What the server writes, the server mends: the player is told to have it write the file.
  const struct {
    const char* name;
    JsonValue value;
    bool isServers;
  } cases[] = {{"staticServerUrl", "ftp://host", true},
               {"serverSocket", "", true},
               {"serverSocket", "server/game.sock", true},
               {"serverPublicKey", "<RSAKeyValue/>", true},
               {"serverProofKey", "", true},
               {"serverProofKey", key.substr(1) + "g", true},
               {"serverProofKey", key.substr(1), true},
               {"supportUrl", 1, false},
               {"supportServiceCode", "", true},
               {"saveIvSeed", "short", false},
               {"saveKeySeed", {}, false},
               {"typo", "", false}};
  for (const auto& [name, value, isServers] : cases) {
    SCOPED_TRACE(name);
    JsonValue settings = good;
    settings.Set(name, value);
    ReplaceFile(file, AsBytes(ToJson(settings)));
    EXPECT_THAT([&] { BuildSettings::Read(file); },
                testing::ThrowsMessage<SettingsError>(testing::HasSubstr(name)));
    if (!isServers) continue;
    EXPECT_THAT([&] { BuildSettings::Read(file); },
                testing::ThrowsMessage<SettingsError>(testing::HasSubstr("--client-settings")));
    EXPECT_EQ(Server().WriteClientSettings(file).serverProofKey, key);
    EXPECT_EQ(BuildSettings::Read(file).serverSocket, Server().Socket().string());
  }
  EXPECT_THROW(BuildSettings::Read(DataFolder() / "missing"), SettingsError);
  // The server that has made the file says what can be done with it.
  EXPECT_THAT([&] { Server().WriteClientSettings(file); },
              testing::ThrowsMessage<SettingsError>(testing::HasSubstr("remove it")));
}

// A key file with one byte that is not hex was taken as the key and written into the settings,
// which were then refused at every start.
TEST_F(BuildSettingsTest, AProofKeyThatIsNotHexIsSetAsideAndTheSettingsGetANewOne) {
  const auto keyFile = ServerFolder() / "server_proof_key.txt";
  std::string damaged = BuildSettings::Current().serverProofKey;
  damaged[10] = 'z';
  for (const std::string& kept : {damaged, std::string(), damaged.substr(0, 20)}) {
    SCOPED_TRACE(kept);
    ReplaceFile(keyFile, AsBytes(kept + "\n"));
    RestartServer();
    EXPECT_THAT(
        TakeReports(),
        testing::ElementsAre(testing::HasSubstr("holds no server proof key; it is set aside")));
    const auto file = DataFolder() / "settings.json";
    const std::string key = Server().WriteClientSettings(file).serverProofKey;
    EXPECT_TRUE(ServerProof::IsKey(key)) << key;
    EXPECT_EQ(BuildSettings::Read(file).serverProofKey, key);
    EXPECT_TRUE(FileExists(ServerFolder() / "server_proof_key.txt.damaged"));
    RemoveFile(ServerFolder() / "server_proof_key.txt.damaged");
  }
}

// Removing the file is how a player mends it; the saves still need the keys that it held.
TEST_F(BuildSettingsTest, ARemovedFileIsWrittenAgainWithTheKeysOfTheSaves) {
  const auto file = DataFolder() / "settings.json";
  const BuildSettings first = BuildSettings::Current();
  RemoveFile(file);
  RestartServer();
  const BuildSettings again = Server().WriteClientSettings(file);
  EXPECT_EQ(again.saveIvSeed, first.saveIvSeed);
  EXPECT_EQ(again.saveKeySeed, first.saveKeySeed);
  EXPECT_EQ(BuildSettings::Read(file).saveKeySeed, first.saveKeySeed);
}

// Seeds of another install would read none of the saves, and must not replace the right ones.
TEST_F(BuildSettingsTest, SettingsWithOtherKeysAreNamedAndTheKeysOfTheSavesStay) {
  const auto file = DataFolder() / "settings.json";
  const BuildSettings first = BuildSettings::Current();
  auto settings = FromJson<JsonValue>(ReadTextFile(file));
  settings.Set("saveIvSeed", std::string(BuildSettings::kSaveIvSeedLength, 'x'));
  settings.Set("saveKeySeed", std::string(BuildSettings::kSaveKeySeedLength, 'y'));
  ReplaceFile(file, AsBytes(ToJson(settings)));

  for (int start = 0; start < 2; ++start) {
    RestartServer();
    const BuildSettings written = Server().WriteClientSettings(file);
    EXPECT_EQ(written.saveIvSeed, first.saveIvSeed);
    EXPECT_EQ(written.saveKeySeed, first.saveKeySeed);
  }
  EXPECT_THAT(TakeReports(), testing::ElementsAre(testing::HasSubstr("settings.json: its save")));
  // Removing the file, as the damaged saves would lead a player to, brings the right keys back.
  RemoveFile(file);
  EXPECT_EQ(Server().WriteClientSettings(file).saveKeySeed, first.saveKeySeed);
}

// With the kept copy of the keys damaged and the settings naming other keys, neither is taken for
// the other: the damaged copy stays, and the keys of the settings are kept only once the saves
// open with them, as they do when the right keys are put back.
TEST_F(BuildSettingsTest, AfterADoubleFaultOnlyKeysThatOpenTheSavesAreKept) {
  const auto file = DataFolder() / "settings.json";
  const auto keptFile = ServerFolder() / "client_save_seeds.json";
  const BuildSettings first = BuildSettings::Current();
  LogIn();
  const Bytes damaged = ToBytes(std::string("{\"saveIvSeed\":"));
  ReplaceFile(keptFile, damaged);
  const auto writeSeeds = [&](char iv, char key) {
    auto settings = FromJson<JsonValue>(ReadTextFile(file));
    settings.Set("saveIvSeed", std::string(BuildSettings::kSaveIvSeedLength, iv));
    settings.Set("saveKeySeed", std::string(BuildSettings::kSaveKeySeedLength, key));
    ReplaceFile(file, AsBytes(ToJson(settings)));
  };
  writeSeeds('x', 'y');

  for (int start = 0; start < 2; ++start) {
    RestartServer();
    EXPECT_EQ(Server().WriteClientSettings(file).saveKeySeed, std::string(32, 'y'));
    EXPECT_EQ(ReadFile(keptFile), damaged) << "the damaged copy was written over";
    EXPECT_THAT(TakeReports(), testing::ElementsAre(testing::HasSubstr("cannot be read")));
  }
  EXPECT_TRUE(LocalSaveFile::SavesOpenWith(DataFolder(), first.saveIvSeed, first.saveKeySeed));

  // The right keys put back are kept, and the damaged copy goes aside.
  auto mended = FromJson<JsonValue>(ReadTextFile(file));
  mended.Set("saveIvSeed", first.saveIvSeed);
  mended.Set("saveKeySeed", first.saveKeySeed);
  ReplaceFile(file, AsBytes(ToJson(mended)));
  RestartServer();
  EXPECT_EQ(Server().WriteClientSettings(file).saveKeySeed, first.saveKeySeed);
  EXPECT_EQ(ReadFile(ServerFolder() / "client_save_seeds.json.damaged"), damaged);
  writeSeeds('x', 'y');
  EXPECT_EQ(Server().WriteClientSettings(file).saveKeySeed, first.saveKeySeed);
  EXPECT_THAT(TakeReports(), testing::ElementsAre(testing::HasSubstr("settings.json: its save")));
}

}  // namespace
}  // namespace ostrel
