/*
 * Turns the catalogue's JSON into a map sorted by storage name, where a name listed twice keeps
 * its last row.
 */
#include "service/resources/catalog_records.h"

#include "engine/json/json.h"
#include "service/resources/download_folder.h"

namespace ostrel {

CatalogDataMap ParseCatalog(std::string_view json) {
  CatalogDataMap catalog;
  for (AssetBundleData& entry :
       FromJson<AssetBundleDataList>(json, UnknownKeys::kIgnore, kMostCatalogRows).data) {
    if (!IsStorageName(entry.assetBundleName)) continue;
    // Copied first, because the entry that holds the name is itself moved.
    std::string name = entry.assetBundleName;
    catalog.insert_or_assign(catalog.end(), std::move(name), std::move(entry));
  }
  return catalog;
}

}  // namespace ostrel
