#include "service/core/vyn_file_path.h"

#include "engine/core/process_state.h"
#include "engine/os/files.h"
#include "engine/os/folders.h"

namespace ostrel {

std::filesystem::path VynFilePath::_assetBundleSaveDir;
std::filesystem::path VynFilePath::_localSaveDataDir;
std::filesystem::path VynFilePath::_localSaveDataDirBackUp;

namespace {
// The next run may keep its data in another folder.
[[maybe_unused]] const bool kForgets = ForgetsBetweenRuns([] { VynFilePath::isInit = false; });
}  // namespace

void VynFilePath::Init(bool force) {
  if (isInit && !force) return;
  isInit = false;
  _assetBundleSaveDir = PersistentDataFolder() / "Local/Download";
  _localSaveDataDir = SaveDataDirIn(PersistentDataFolder());
  _localSaveDataDirBackUp = SaveBackUpDataDirIn(PersistentDataFolder());
  // The download cache can always be fetched again, whatever has taken its folder's place.
  CreateFoldersInPlace(PersistentDataFolder(), _assetBundleSaveDir);
  // What stands in the place of a save folder may be all that is left of the saves: they find
  // themselves damaged, and the player chooses what becomes of them.
  for (const auto& folder : {_localSaveDataDir, _localSaveDataDirBackUp}) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(folder, error))) {
      CreateFolders(folder);
    }
  }
  isInit = true;
}

void VynFilePath::RemoveLeftovers() {
  Init(false);
  for (const auto& folder : {_assetBundleSaveDir, _localSaveDataDir, _localSaveDataDirBackUp}) {
    RemoveAbandonedReplacements(folder);
  }
}

std::filesystem::path VynFilePath::SaveDataDirIn(const std::filesystem::path& dataFolder) {
  return dataFolder / "Database";
}

std::filesystem::path VynFilePath::SaveBackUpDataDirIn(const std::filesystem::path& dataFolder) {
  return dataFolder / "DatabaseBackup";
}

std::filesystem::path VynFilePath::GetLocalCatalogFilePath() {
  return _assetBundleSaveDir / "catalog.bytes";
}

std::filesystem::path VynFilePath::GetLocalMasterDataFilePath() {
  return _assetBundleSaveDir / "all.bytes";
}

std::filesystem::path VynFilePath::GetLocalAssetBundleVersionJsonPath() {
  return _assetBundleSaveDir / "assetBundleVersionDataV2.json";
}

std::filesystem::path VynFilePath::GetLocalAssetBundleVersionDBPath() {
  return _assetBundleSaveDir / "assetBundleVersionData.db";
}

}  // namespace ostrel
