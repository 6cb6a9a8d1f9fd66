/*
 * Holds the current catalogue and the store of download records, and passes questions and changes
 * about records to that store. An update starts a new store, reads the catalogue on a worker and
 * then brings the store in line with it. Both are replaced as whole objects behind shared
 * pointers, so whoever still holds the old one can finish with it.
 */
#include "service/resources/cache/asset_bundle_download_cache.h"

#include <mutex>
#include <utility>

#include "engine/asset/asset_bundle_manifest.h"
#include "engine/core/worker.h"
#include "engine/os/files.h"
#include "service/core/crypto_util.h"
#include "service/core/file_util.h"
#include "service/core/vyn_file_path.h"
#include "service/resources/cache/json_download_cache_db.h"
#include "service/resources/cache/sqlite_download_cache_db.h"

namespace ostrel::AssetBundleDownloadCache {
namespace {

// Never null, so it can be used without a check: an empty map stands here before the first load
// and while one is running.
std::shared_ptr<const CatalogDataMap> _catalogDataMap = std::make_shared<CatalogDataMap>();

// Workers ask the store questions while the main thread may be replacing it.
std::mutex _cacheDBLock;
std::shared_ptr<IAssetBundleDownloadCache> _cacheDB = std::make_shared<SQLiteDownloadCacheDB>();

std::shared_ptr<IAssetBundleDownloadCache> Store() {
  // The lock covers only the copying of the pointer, not the work done with the store. The copy
  // keeps the store alive if it is replaced in the meantime.
  const std::scoped_lock lock(_cacheDBLock);
  return _cacheDB;
}

std::shared_ptr<IAssetBundleDownloadCache> StartStore(DownloadCacheDBType dbType) {
  const std::scoped_lock lock(_cacheDBLock);
  // Makes a new store even when one of the same kind is in use.
  if (dbType == DownloadCacheDBType::SQLITE) _cacheDB = std::make_shared<SQLiteDownloadCacheDB>();
  if (dbType == DownloadCacheDBType::JSON) _cacheDB = std::make_shared<JsonDownloadCacheDB>();
  return _cacheDB;
}

std::shared_ptr<const CatalogDataMap> ReadCatalog() {
  const std::filesystem::path file = VynFilePath::GetLocalCatalogFilePath();
  // Having no catalogue file is not an error and gives an empty catalogue. A file that cannot be
  // read or parsed is not caught here, and its error goes to the caller.
  if (!FileExists(file)) return std::make_shared<CatalogDataMap>();
  return std::make_shared<CatalogDataMap>(
      ParseCatalog(FileUtil::LoadFromCompressedFile(file, kMostCatalogTextBytes)));
}

}  // namespace

std::shared_ptr<const CatalogDataMap> Catalog() {
  return _catalogDataMap;
}

Task<> LoadCatalogAsync(CancellationToken ct) {
  // Swapped out before the wait, so that the worker gets this pointer to free. If the load fails
  // or is cancelled, the catalogue stays empty and the old one does not come back.
  auto old = std::exchange(_catalogDataMap, std::make_shared<CatalogDataMap>());
  _catalogDataMap = co_await RunOnWorker([old = std::move(old), ct]() mutable {
    // Even freeing a large catalogue would cost the main thread a frame.
    old.reset();
    ct.ThrowIfCancelled();
    return ReadCatalog();
  });
}

Task<> UpdateVersionDataAndRemoveUnused(DownloadCacheDBType dbType, CancellationToken ct) {
  // Kept in a local so that the last step works on the store started here, even if another takes
  // its place during the waits. The catalogue has to be loaded before that step, which is given
  // the new map.
  const auto store = StartStore(dbType);
  co_await LoadCatalogAsync(ct);
  co_await store->UpdateVersionDataAndRemoveUnused(_catalogDataMap, ct);
}

bool IsContainHashNameInCatalog(const std::string& assetHashedBundlePath) {
  // Hashed once, at the first call, and then kept.
  static const std::string hashedAssetBundleManifestName =
      CryptoUtil::AssetBundleNameToHash(AssetBundleManifest::kName);
  return assetHashedBundlePath == hashedAssetBundleManifestName ||
         _catalogDataMap->contains(assetHashedBundlePath);
}

Task<> UpdateAssetBundleVersionFileAsDownloaded(AssetBundleVersionData writeData,
                                                CancellationToken ct) {
  return Store()->UpdateAssetBundleVersionFileAsDownloaded(std::move(writeData), std::move(ct));
}

Task<> ChangeDownloadStatus(std::string assetBundleName, AssetBundleDataStatus downloadStatus,
                            CancellationToken ct) {
  return Store()->ChangeDownloadStatus(std::move(assetBundleName), downloadStatus, std::move(ct));
}

bool HasAssetVersionData(const std::string& assetBundleName) {
  return Store()->HasAssetVersionData(assetBundleName);
}

bool IsMatchHash(const std::string& assetHashedBundlePath, const std::string& hash) {
  return Store()->IsMatchHash(assetHashedBundlePath, hash);
}

std::vector<AssetBundleVersionData> GetAssetBundleVersionDataList(
    const std::vector<std::string>& targetList) {
  return Store()->GetAssetBundleVersionDataList(targetList);
}

}  // namespace ostrel::AssetBundleDownloadCache
