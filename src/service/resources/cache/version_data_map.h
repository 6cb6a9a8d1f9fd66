// The rows of a download cache in memory. Any thread may use it.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "service/resources/download_records.h"

namespace ostrel {

class VersionDataMap {
 public:
  // By storage name.
  using Rows = std::unordered_map<std::string, AssetBundleVersionData>;

  std::optional<AssetBundleVersionData> Find(const std::string& assetBundleName) const;
  std::vector<AssetBundleVersionData> All() const;

  void Put(const AssetBundleVersionData& row);
  // Returns the changed row. Throws std::out_of_range when there is none.
  AssetBundleVersionData SetStatus(const std::string& assetBundleName,
                                   AssetBundleDataStatus status);
  // Returns the old rows, so that the caller decides which thread frees them.
  Rows Exchange(Rows rows);

 private:
  mutable std::mutex _lock;
  Rows _rows;
};

}  // namespace ostrel
