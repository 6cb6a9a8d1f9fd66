#include "app/start_game.h"

#include <cstdio>

#include <fmt/format.h>

#include "account/user/account_reset.h"
#include "app/startup/folder_in_use_scene.h"
#include "app/startup/shipped_scenes.h"
#include "engine/core/log.h"
#include "engine/os/files.h"
#include "engine/os/folders.h"
#include "service/core/vyn_file_path.h"
#include "shell/page/shell_destinations.h"
#include "shell/services/outside_services.h"

namespace ostrel {
namespace {

// Closes to others, once, what an older version of the game made open in the data folder, which
// may be a folder of the user's and hold their own files too.
void KeepOwnFilesToPlayer() {
  const std::filesystem::path& data = PersistentDataFolder();
  VynFilePath::Init(false);
  const std::filesystem::path places[] = {
      "settings.json",
      kWindowFileName,
      OutsideServices::kJournalFile,
      std::string(OutsideServices::kJournalFile) + ".old",
      "run.lock",
      "sign_in",
      "StandInStore",
      AccountReset::kTakeOverFile,
      VynFilePath::GetLocalSaveDataDir().lexically_relative(data),
      VynFilePath::GetLocalSaveBackUpDataDir().lexically_relative(data),
      VynFilePath::GetLocalAssetBundleDir().lexically_relative(data),
  };
  KeepToOwner(data, places);
}

}  // namespace

void StartGame() {
  RunGuarded(KeepOwnFilesToPlayer);
  RunGuarded(VynFilePath::RemoveLeftovers);
  LoadShippedScene(kStartUpScene, Scene::LoadMode::Replace);
}

std::optional<FolderInUse> HoldDataFolder(std::optional<FolderLock>& lock) {
  try {
    lock.emplace(PersistentDataFolder());
  } catch (const FolderInUse& error) {
    // Told in the window too: a game started from the desktop has no terminal.
    fmt::print(stderr, "ostrel: {}\n", error.what());
    return error;
  }
  return std::nullopt;
}

void StartGameOn(const std::optional<FolderInUse>& heldByAnother) {
  if (heldByAnother) {
    ShowFolderInUse(*heldByAnother);
  } else {
    StartGame();
  }
}

}  // namespace ostrel
