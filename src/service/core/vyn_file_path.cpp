#include "service/core/vyn_file_path.h"

#include <fmt/format.h>

#include "engine/core/log.h"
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

bool IsFolder(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_directory(std::filesystem::symlink_status(folder, error));
}

bool IsTaken(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(folder, error);
  return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool HoldsAnything(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::directory_iterator(folder, error) !=
         std::filesystem::directory_iterator();
}

// Moves what stands there to a name beside it that nothing has, so that nothing of it is lost, and
// returns that name; an empty one when it cannot be moved.
std::filesystem::path SetAside(const std::filesystem::path& place) {
  constexpr int kMostSetAside = 100;
  for (int count = 1; count <= kMostSetAside; ++count) {
    std::filesystem::path aside = place;
    aside += count == 1 ? std::string(".damaged") : fmt::format(".damaged-{}", count);
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, error))) continue;
    try {
      RenameFile(place, aside);
      return aside;
    } catch (const FileError&) {
      return {};
    }
  }
  return {};
}

// Each record of `twin`, copied into the folder made again: some records are read only now and
// then, and would be left in one copy until then. A copy that cannot be read or written is left to
// the record, which reads its other copy and writes both.
void CopyRecords(const std::filesystem::path& twin, const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(twin, error)) {
    if (!entry.is_regular_file(error) || entry.is_symlink(error)) continue;
    try {
      ReplaceFile(folder / entry.path().filename(),
                  ReadFile(entry.path(), VynFilePath::kMostRecordBytes), FileAccess::kOwnerOnly);
    } catch (const FileError&) {
    }
  }
}

// A save folder that is gone, or whose place something else has taken (a file, a link, a device),
// while its twin is a folder that holds the saves: that thing is set aside, named in the log, and
// the folder made again with a copy of each record of the twin. Only with both taken are the saves
// damaged, and the player then chooses what becomes of them.
void MakeAgainFromTwin(const std::filesystem::path& folder, const std::filesystem::path& twin) {
  if (!IsFolder(twin) || !HoldsAnything(twin)) return;
  if (IsTaken(folder)) {
    const std::filesystem::path aside = SetAside(folder);
    if (aside.empty()) return;
    ReportWarning(
        fmt::format("{} was not a folder of saves, and is set aside as {}; the saves are "
                    "read from their copies in {}",
                    folder.string(), aside.string(), twin.string()));
  } else if (IsFolder(folder)) {
    return;
  }
  CreateFolders(folder);
  CopyRecords(twin, folder);
}

}  // namespace

void VynFilePath::Init(bool force) {
  if (isInit && !force) return;
  isInit = false;
  _assetBundleSaveDir = PersistentDataFolder() / "Local/Download";
  _localSaveDataDir = SaveDataDirIn(PersistentDataFolder());
  _localSaveDataDirBackUp = SaveBackUpDataDirIn(PersistentDataFolder());
  // The download cache can always be fetched again, whatever has taken its folder's place.
  CreateFoldersInPlace(PersistentDataFolder(), _assetBundleSaveDir);
  MakeAgainFromTwin(_localSaveDataDir, _localSaveDataDirBackUp);
  MakeAgainFromTwin(_localSaveDataDirBackUp, _localSaveDataDir);
  // What stands in the place of a save folder whose twin holds nothing may be all that is left of
  // the saves: they find themselves damaged, and the player chooses what becomes of them.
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
