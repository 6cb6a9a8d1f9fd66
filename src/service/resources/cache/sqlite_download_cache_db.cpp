#include "service/resources/cache/sqlite_download_cache_db.h"

#include <mutex>

#include "engine/core/worker.h"
#include "service/core/vyn_file_path.h"
#include "service/resources/cache/version_data_table.h"
#include "service/resources/download_folder.h"

namespace ostrel {
namespace {

VersionDataMap _versionDataListCache;

// Only workers touch the connection, one at a time. It is absent until the first synchronisation.
std::mutex _connectionLock;
std::optional<VersionDataTable> _versionDataDB;

VersionDataMap::Rows ReopenAndRead() {
  const std::filesystem::path file = VynFilePath::GetLocalAssetBundleVersionDBPath();
  try {
    return _versionDataDB.emplace(file).ReadAll();
  } catch (const SQLiteError&) {
    // A cache can always be made again: everything is then downloaded anew.
    _versionDataDB.reset();
    VersionDataTable::Delete(file);
    return _versionDataDB.emplace(file).ReadAll();
  }
}

void Synchronise(const CatalogDataMap& catalog, const CancellationToken& ct) {
  const std::scoped_lock lock(_connectionLock);
  ct.ThrowIfCancelled();
  VersionDataMap::Rows rows = ReopenAndRead();
  rows.reserve(catalog.size());
  // The files that no entry claims below have left the catalogue, or were never in it.
  StorageNames unclaimed = ListDownloadedFiles();

  std::vector<AssetBundleVersionData> updates;
  std::vector<AssetBundleVersionData> inserts;
  for (const auto& [name, entry] : catalog) {
    const auto [place, isNew] = rows.try_emplace(name);
    AssetBundleVersionData& row = place->second;
    const bool hasFile = unclaimed.erase(name) > 0;
    const bool hasLostFile = row.status != AssetBundleDataStatus::NONE &&
                             !(hasFile && IsDownloadedFileWhole(name, entry.fileSize));
    if (isNew || hasLostFile || row.fileContentHash != entry.fileContentHash) {
      row = AssetBundleVersionData::From(entry);
      (isNew ? inserts : updates).push_back(row);
    }
  }
  std::erase_if(unclaimed, [&](const std::string& name) { return !rows.contains(name); });

  ct.ThrowIfCancelled();
  _versionDataListCache.Exchange(std::move(rows));
  _versionDataDB->Update(updates);
  _versionDataDB->Insert(inserts);
  for (const std::string& name : unclaimed) RemoveDownloadedFile(name);
}

}  // namespace

Task<> SQLiteDownloadCacheDB::UpdateVersionDataAndRemoveUnused(
    std::shared_ptr<const CatalogDataMap> catalogDataMap, CancellationToken ct) {
  VersionDataMap::Rows oldRows = _versionDataListCache.Exchange({});
  const auto permit = co_await _semaphore.Acquire(ct);
  co_await RunOnWorker([oldRows = std::move(oldRows), catalogDataMap, ct]() mutable {
    oldRows.clear();
    Synchronise(*catalogDataMap, ct);
  });
}

Task<> SQLiteDownloadCacheDB::UpdateAssetBundleVersionFileAsDownloaded(
    AssetBundleVersionData writeData, CancellationToken ct) {
  writeData.status = AssetBundleDataStatus::DOWNALODED;
  // This only waits out a synchronisation. Keeping the permit would allow one download a frame,
  // and the connection's lock keeps the writes apart anyway.
  co_await _semaphore.Acquire(ct);
  co_await RunOnWorker([writeData] {
    const std::scoped_lock lock(_connectionLock);
    if (!_versionDataDB) return;
    _versionDataDB->Update({&writeData, 1});
    _versionDataListCache.Put(writeData);
  });
}

Task<> SQLiteDownloadCacheDB::ChangeDownloadStatus(std::string assetBundleName,
                                                   AssetBundleDataStatus downloadStatus,
                                                   CancellationToken) {
  co_await RunOnWorker([row = _versionDataListCache.SetStatus(assetBundleName, downloadStatus)] {
    const std::scoped_lock lock(_connectionLock);
    if (_versionDataDB) _versionDataDB->Update({&row, 1});
  });
}

std::optional<AssetBundleVersionData> SQLiteDownloadCacheDB::GetAssetBundleVersionData(
    const std::string& assetBundleName) const {
  return _versionDataListCache.Find(assetBundleName);
}

}  // namespace ostrel
