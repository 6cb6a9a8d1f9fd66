#include "service/core/build_settings.h"

#include "engine/json/json_value.h"
#include "engine/os/files.h"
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

}  // namespace
}  // namespace ostrel
