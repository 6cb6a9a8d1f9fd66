// The download cache that the game uses: a SQLite table, mirrored in memory. The connection and the
// mirror belong to the process and pass from one store object to the next.
#pragma once

#include "engine/core/semaphore.h"
#include "service/resources/cache/i_asset_bundle_download_cache.h"

namespace ostrel {

class SQLiteDownloadCacheDB : public IAssetBundleDownloadCache {
 public:
  Task<> UpdateVersionDataAndRemoveUnused(std::shared_ptr<const CatalogDataMap> catalogDataMap,
                                          CancellationToken ct) override;
  Task<> UpdateAssetBundleVersionFileAsDownloaded(AssetBundleVersionData writeData,
                                                  CancellationToken ct) override;
  Task<> ChangeDownloadStatus(std::string assetBundleName, AssetBundleDataStatus downloadStatus,
                              CancellationToken ct) override;
  std::optional<AssetBundleVersionData> GetAssetBundleVersionData(
      const std::string& assetBundleName) const override;

 private:
  Semaphore _semaphore;
};

}  // namespace ostrel
