#include "service/resources/cache/sqlite_download_cache_db.h"

#include <mutex>

#include "engine/core/worker.h"
#include "service/core/vyn_file_path.h"
#include "service/resources/cache/version_data_table.h"
#include "service/resources/download_folder.h"

namespace ostrel {
namespace {

VersionDataMap versionDataListCache;

// Only workers touch the connection, one at a time. It is absent until the first synchronisation.
std::mutex connectionLock;
std::optional<VersionDataTable> versionDataDB;

VersionDataMap::Rows ReopenAndRead() {
  const std::filesystem::path file = VynFilePath::GetLocalAssetBundleVersionDBPath();
  try {
    return versionDataDB.emplace(file).ReadAll();
  } catch (const SQLiteError&) {
    // A cache can always be made again: everything is then downloaded anew.
    versionDataDB.reset();
    VersionDataTable::Delete(file);
    return versionDataDB.emplace(file).ReadAll();
  }
}

void Synchronise(const CatalogDataMap& catalog, const CancellationToken& ct) {
  const std::scoped_lock lock(connectionLock);
  ct.ThrowIfCancelled();
  VersionDataMap::Rows rows = ReopenAndRead();
  const StorageNames present = ListDownloadedFiles();

  std::vector<std::string> unused;
  for (const auto& [name, row] : rows) {
    if (!catalog.contains(name) && present.contains(name)) unused.push_back(name);
  }

  std::vector<AssetBundleVersionData> updates;
  std::vector<AssetBundleVersionData> inserts;
  for (const auto& [name, entry] : catalog) {
    const auto [place, isNew] = rows.try_emplace(name);
    AssetBundleVersionData& row = place->second;
    const bool hasLostFile = row.status != AssetBundleDataStatus::NONE && !present.contains(name);
    if (isNew || hasLostFile || row.fileContentHash != entry.fileContentHash) {
      row = AssetBundleVersionData::From(entry);
      (isNew ? inserts : updates).push_back(row);
    }
  }

  ct.ThrowIfCancelled();
  versionDataListCache.Exchange(std::move(rows));
  versionDataDB->Update(updates);
  versionDataDB->Insert(inserts);
  for (const std::string& name : unused) RemoveDownloadedFile(name);
}

}  // namespace

Task<> SQLiteDownloadCacheDB::UpdateVersionDataAndRemoveUnused(
    std::shared_ptr<const CatalogDataMap> catalogDataMap, CancellationToken ct) {
  VersionDataMap::Rows oldRows = versionDataListCache.Exchange({});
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
    const std::scoped_lock lock(connectionLock);
    if (!versionDataDB) return;
    versionDataDB->Update({&writeData, 1});
    versionDataListCache.Put(writeData);
  });
}

Task<> SQLiteDownloadCacheDB::ChangeDownloadStatus(std::string assetBundleName,
                                                   AssetBundleDataStatus downloadStatus,
                                                   CancellationToken) {
  co_await RunOnWorker([row = versionDataListCache.SetStatus(assetBundleName, downloadStatus)] {
    const std::scoped_lock lock(connectionLock);
    if (versionDataDB) versionDataDB->Update({&row, 1});
  });
}

std::optional<AssetBundleVersionData> SQLiteDownloadCacheDB::GetAssetBundleVersionData(
    const std::string& assetBundleName) const {
  return versionDataListCache.Find(assetBundleName);
}

}  // namespace ostrel
