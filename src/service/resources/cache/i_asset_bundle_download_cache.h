// A store that remembers which catalogue entries are complete in the download folder.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/task.h"
#include "service/resources/download_records.h"

namespace ostrel {

// All names are storage names. The queries are answered from memory, on any thread.
class IAssetBundleDownloadCache : public Object {
 public:
  // Resets the rows whose hash changed or whose file is gone, adds the new ones, and deletes the
  // files that have left the catalogue.
  virtual Task<> UpdateVersionDataAndRemoveUnused(
      std::shared_ptr<const CatalogDataMap> catalogDataMap, CancellationToken ct) = 0;
  // When it fails, the row does not count as downloaded.
  virtual Task<> UpdateAssetBundleVersionFileAsDownloaded(AssetBundleVersionData writeData,
                                                          CancellationToken ct) = 0;
  // Fails for a name without a row.
  virtual Task<> ChangeDownloadStatus(std::string assetBundleName,
                                      AssetBundleDataStatus downloadStatus,
                                      CancellationToken ct) = 0;
  virtual std::optional<AssetBundleVersionData> GetAssetBundleVersionData(
      const std::string& assetBundleName) const = 0;

  bool HasAssetVersionData(const std::string& assetBundleName) const;
  bool IsMatchHash(const std::string& assetHashedBundlePath, const std::string& hash) const;
  // In the order asked, skipping the names without a row.
  std::vector<AssetBundleVersionData> GetAssetBundleVersionDataList(
      const std::vector<std::string>& targetList) const;
};

}  // namespace ostrel
