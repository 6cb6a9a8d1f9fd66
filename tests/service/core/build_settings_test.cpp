#include "service/core/build_settings.h"

#include "engine/json/json_value.h"
#include "engine/os/files.h"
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
  const std::pair<const char*, JsonValue> cases[] = {{"staticServerUrl", "ftp://host"},
                                                     {"serverPublicKey", "<RSAKeyValue/>"},
                                                     {"saveIvSeed", "short"},
                                                     {"saveKeySeed", {}},
                                                     {"supportUrl", 1},
                                                     {"supportServiceCode", ""},
                                                     {"typo", ""}};
  for (const auto& [name, value] : cases) {
    JsonValue settings = good;
    settings.Set(name, value);
    ReplaceFile(file, AsBytes(ToJson(settings)));
    EXPECT_THAT([&] { BuildSettings::Read(file); },
                testing::ThrowsMessage<SettingsError>(testing::HasSubstr(name)));
  }
  EXPECT_THROW(BuildSettings::Read(DataFolder() / "missing"), SettingsError);
  // The server that has made the file says what can be done with it.
  EXPECT_THAT([&] { Server().WriteClientSettings(file); },
              testing::ThrowsMessage<SettingsError>(testing::HasSubstr("remove it")));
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
