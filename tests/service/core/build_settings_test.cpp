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
}

}  // namespace
}  // namespace ostrel
