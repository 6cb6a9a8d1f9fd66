// A download cache kept in one JSON file, which every change writes whole.
#pragma once

#include "engine/core/semaphore.h"
#include "service/resources/cache/i_asset_bundle_download_cache.h"
#include "service/resources/cache/version_data_map.h"

namespace ostrel {

class JsonDownloadCacheDB : public IAssetBundleDownloadCache {
 public:
  // Fails with LocalAssetVersionDataException when the file is unreadable; the next call starts
  // from an empty one.
  Task<> UpdateVersionDataAndRemoveUnused(std::shared_ptr<const CatalogDataMap> catalogDataMap,
                                          CancellationToken ct) override;
  Task<> UpdateAssetBundleVersionFileAsDownloaded(AssetBundleVersionData writeData,
                                                  CancellationToken ct) override;
  Task<> ChangeDownloadStatus(std::string assetBundleName, AssetBundleDataStatus downloadStatus,
                              CancellationToken ct) override;
  std::optional<AssetBundleVersionData> GetAssetBundleVersionData(
      const std::string& assetBundleName) const override;

 private:
  // Shared with the workers.
  std::shared_ptr<VersionDataMap> _versionDataMap = std::make_shared<VersionDataMap>();
  Semaphore _semaphore;
};

}  // namespace ostrel
