#include "service/resources/catalog_records.h"

#include "engine/json/json.h"
#include "service/resources/download_folder.h"

namespace ostrel {

CatalogDataMap ParseCatalog(std::string_view json) {
  CatalogDataMap catalog;
  for (const AssetBundleData& entry : FromJson<AssetBundleDataList>(json).data) {
    if (IsStorageName(entry.assetBundleName)) {
      catalog.insert_or_assign(catalog.end(), entry.assetBundleName, entry);
    }
  }
  return catalog;
}

}  // namespace ostrel
