/*
 * Builds the shared queries on the one virtual lookup, GetAssetBundleVersionData, so a store that
 * overrides it answers them all.
 */
#include "service/resources/cache/i_asset_bundle_download_cache.h"

namespace ostrel {

bool IAssetBundleDownloadCache::HasAssetVersionData(const std::string& assetBundleName) const {
  return GetAssetBundleVersionData(assetBundleName).has_value();
}

bool IAssetBundleDownloadCache::IsMatchHash(const std::string& assetHashedBundlePath,
                                            const std::string& hash) const {
  // A name without a row matches no hash, and the row's status is not looked at.
  const auto row = GetAssetBundleVersionData(assetHashedBundlePath);
  return row && row->fileContentHash == hash;
}

std::vector<AssetBundleVersionData> IAssetBundleDownloadCache::GetAssetBundleVersionDataList(
    const std::vector<std::string>& targetList) const {
  std::vector<AssetBundleVersionData> rows;
  for (const std::string& name : targetList) {
    // A name asked twice gives its row twice.
    if (auto row = GetAssetBundleVersionData(name)) rows.push_back(std::move(*row));
  }
  return rows;
}

}  // namespace ostrel
