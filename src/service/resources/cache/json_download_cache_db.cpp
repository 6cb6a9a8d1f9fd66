/*
 * Keeps the rows in a shared map in memory and writes them all to one JSON file after a change. A
 * synchronisation reads that file, compares its rows with the catalogue and the download folder,
 * puts the result in the map, then deletes files and saves. A status change goes to the map first
 * and to the file afterwards. Both hold the semaphore's permit while their worker uses the file.
 */
#include "service/resources/cache/json_download_cache_db.h"

#include <algorithm>

#include "engine/core/worker.h"
#include "engine/json/json.h"
#include "engine/os/files.h"
#include "service/core/vyn_file_path.h"
#include "service/resources/download_folder.h"
#include "service/resources/resource_exceptions.h"

namespace ostrel {
namespace {

void Save(std::vector<AssetBundleVersionData> rows) {
  // The map hands out its rows in no fixed order; sorting makes the same rows give the same text.
  std::ranges::sort(rows, {}, &AssetBundleVersionData::assetBundleName);
  ReplaceFile(VynFilePath::GetLocalAssetBundleVersionJsonPath(),
              AsBytes(ToJson(AssetBundleVersionDataList{std::move(rows)})));
}

VersionDataMap::Rows Load() {
  const std::filesystem::path file = VynFilePath::GetLocalAssetBundleVersionJsonPath();
  try {
    // A missing file is first written as an empty list, so a first run goes through the same read
    // as any other.
    if (!FileExists(file)) Save({});
    VersionDataMap::Rows rows;
    for (const auto& row : FromJson<AssetBundleVersionDataList>(ReadTextFile(file)).data) {
      // Rows without a name are dropped, and of two rows with one name the later wins.
      if (!row.assetBundleName.empty()) rows.insert_or_assign(row.assetBundleName, row);
    }
    return rows;
  } catch (const std::exception&) {
    RemoveFile(file);
    throw LocalAssetVersionDataException(std::current_exception());
  }
}

void Synchronise(const CatalogDataMap& catalog, VersionDataMap& versionDataMap,
                 const CancellationToken& ct) {
  ct.ThrowIfCancelled();
  VersionDataMap::Rows rows = Load();
  const StorageNames present = ListDownloadedFiles();

  std::vector<std::string> unused;
  for (const auto& [name, row] : rows) {
    // The names are copied, because the rows move into the map before the files are deleted.
    if (!catalog.contains(name)) unused.push_back(name);
  }

  std::vector<AssetBundleVersionData> kept;
  for (const auto& [name, entry] : catalog) {
    const auto [place, isNew] = rows.try_emplace(name);
    AssetBundleVersionData& row = place->second;
    // The size counts too: with 60 bytes on disk for an entry of 100, hasFile is false and the row
    // is made anew from the entry.
    const bool hasFile = present.contains(name) && IsDownloadedFileWhole(name, entry.fileSize);
    if (isNew || !hasFile || row.fileContentHash != entry.fileContentHash) {
      row = AssetBundleVersionData::From(entry);
    }
    kept.push_back(row);
  }

  // The last point where a cancellation stops the run; from here the map, the folder and the file
  // change without another check.
  ct.ThrowIfCancelled();
  versionDataMap.Exchange(std::move(rows));
  for (const std::string& name : unused) RemoveDownloadedFile(name);
  Save(std::move(kept));
}

}  // namespace

Task<> JsonDownloadCacheDB::UpdateVersionDataAndRemoveUnused(
    std::shared_ptr<const CatalogDataMap> catalogDataMap, CancellationToken ct) {
  const auto permit = co_await _semaphore.Acquire(ct);
  // The worker holds the map itself and not the store, so the rows live as long as it needs them.
  co_await RunOnWorker(
      [catalogDataMap, rows = _versionDataMap, ct] { Synchronise(*catalogDataMap, *rows, ct); });
}

Task<> JsonDownloadCacheDB::UpdateAssetBundleVersionFileAsDownloaded(
    AssetBundleVersionData writeData, CancellationToken ct) {
  try {
    co_await ChangeDownloadStatus(writeData.assetBundleName, AssetBundleDataStatus::DOWNALODED, ct);
  } catch (const FileError&) {
    // ChangeDownloadStatus marks the row in the map before it saves, so a save that fails with
    // FileError has to be taken back here.
    _versionDataMap->SetStatus(writeData.assetBundleName, AssetBundleDataStatus::NONE);
    throw;
  }
}

Task<> JsonDownloadCacheDB::ChangeDownloadStatus(std::string assetBundleName,
                                                 AssetBundleDataStatus downloadStatus,
                                                 CancellationToken ct) {
  // An unknown name throws here, before anything is written.
  _versionDataMap->SetStatus(assetBundleName, downloadStatus);
  const auto permit = co_await _semaphore.Acquire(ct);
  // The rows are read under the permit, so this save also takes in status changes made while it
  // waited.
  co_await RunOnWorker([rows = _versionDataMap] { Save(rows->All()); });
}

std::optional<AssetBundleVersionData> JsonDownloadCacheDB::GetAssetBundleVersionData(
    const std::string& assetBundleName) const {
  return _versionDataMap->Find(assetBundleName);
}

}  // namespace ostrel
