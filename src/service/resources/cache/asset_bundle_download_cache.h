// The current catalogue, and the door to the store that knows which of its entries are downloaded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "service/resources/download_records.h"

namespace ostrel::AssetBundleDownloadCache {

// Empty before the first load and during each. A worker may read the map that it was given.
std::shared_ptr<const CatalogDataMap> Catalog();

// Reads the downloaded catalogue. A missing file is an empty catalogue.
Task<> LoadCatalogAsync(CancellationToken ct = {});
// Starts a store of the given type, loads the catalogue and brings the store in line with it.
Task<> UpdateVersionDataAndRemoveUnused(DownloadCacheDBType dbType, CancellationToken ct = {});

// The manifest always counts as listed.
bool IsContainHashNameInCatalog(const std::string& assetHashedBundlePath);

// These go to the current store; see IAssetBundleDownloadCache.
Task<> UpdateAssetBundleVersionFileAsDownloaded(AssetBundleVersionData writeData,
                                                CancellationToken ct = {});
Task<> ChangeDownloadStatus(std::string assetBundleName, AssetBundleDataStatus downloadStatus,
                            CancellationToken ct = {});
bool HasAssetVersionData(const std::string& assetBundleName);
bool IsMatchHash(const std::string& assetHashedBundlePath, const std::string& hash);
std::vector<AssetBundleVersionData> GetAssetBundleVersionDataList(
    const std::vector<std::string>& targetList);

}  // namespace ostrel::AssetBundleDownloadCache
