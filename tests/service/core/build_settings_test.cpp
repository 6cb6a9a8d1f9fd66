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

}  // namespace
}  // namespace ostrel
