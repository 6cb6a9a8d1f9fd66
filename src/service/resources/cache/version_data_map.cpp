/*
 * Guards one hash map with one mutex, which each method holds for its whole body. Rows leave as
 * copies, or all together through Exchange, so no caller keeps a reference into the guarded map.
 */
#include "service/resources/cache/version_data_map.h"

#include <stdexcept>
#include <utility>

namespace ostrel {

std::optional<AssetBundleVersionData> VersionDataMap::Find(
    const std::string& assetBundleName) const {
  const std::scoped_lock lock(_lock);
  const auto row = _rows.find(assetBundleName);
  if (row == _rows.end()) return std::nullopt;
  return row->second;
}

std::vector<AssetBundleVersionData> VersionDataMap::All() const {
  const std::scoped_lock lock(_lock);
  std::vector<AssetBundleVersionData> rows;
  for (const auto& [name, row] : _rows) rows.push_back(row);
  return rows;
}

void VersionDataMap::Put(const AssetBundleVersionData& row) {
  const std::scoped_lock lock(_lock);
  _rows.insert_or_assign(row.assetBundleName, row);
}

AssetBundleVersionData VersionDataMap::SetStatus(const std::string& assetBundleName,
                                                 AssetBundleDataStatus status) {
  const std::scoped_lock lock(_lock);
  // A plain find, since operator[] would add an empty row for an unknown name.
  const auto row = _rows.find(assetBundleName);
  if (row == _rows.end()) {
    throw std::out_of_range("not found " + assetBundleName + " in VersionDataListCache");
  }
  row->second.status = status;
  // Copied under the same lock, so the caller gets the row just as this change left it.
  return row->second;
}

VersionDataMap::Rows VersionDataMap::Exchange(Rows rows) {
  const std::scoped_lock lock(_lock);
  // The maps are only moved under the lock, so readers wait briefly however many rows there are.
  return std::exchange(_rows, std::move(rows));
}

}  // namespace ostrel
