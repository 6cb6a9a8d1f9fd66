// Keys in the settings that are not those of the saves, while the copy that the server keeps of the
// right ones is lost: every save fails to open, though none is damaged.
#include <filesystem>
#include <string>

#include "engine/os/files.h"
#include "engine/os/folders.h"
#include "service/core/build_settings.h"
#include "tests/fixtures/game_test.h"

namespace ostrel {
namespace {

using SaveKeys = GameTest;

// The title said that the data was damaged, and offered only to start over or take an account
// over. It says which keys and which file to mend, and once they are mended the player is back.
TEST_F(SaveKeys, OtherKeysInTheSettingsAreToldAsSuchWithTheirFile) {
  const std::filesystem::path settingsFile = PersistentDataFolder() / "settings.json";
  const BuildSettings right = BuildSettings::Read(settingsFile);
  RemoveFile(PersistentDataFolder() / "server/client_save_seeds.json");
  BuildSettings other = right;
  other.saveKeySeed = std::string(BuildSettings::kSaveKeySeedLength, 'k');
  other.Write(settingsFile);

  Play(
      "restart\nallow error nor its backup can be read\nwait text データを開けません\n"
      "wait text-part saveIvSeed と saveKeySeed\nwait text-part データフォルダ/\n"
      "wait text-part settings.json\nwait gone-part 破損");

  right.Write(settingsFile);
  Play("restart\ninclude tests/journeys/common/start.steps\nexpect player p000000001");
}

}  // namespace
}  // namespace ostrel
