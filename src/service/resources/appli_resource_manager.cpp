/*
 * Adds the application's own choices to ResourceManager: download records are kept in SQLite, and
 * a bundle that cannot be had gives null before a load is tried.
 */
#include "service/resources/appli_resource_manager.h"

#include "service/core/crypto_util.h"

namespace ostrel::AppliResourceManager {

Task<> UpdateVersionDataAndRemoveUnused() {
  return ResourceManager::UpdateVersionDataAndRemoveUnused(DownloadCacheDBType::SQLITE);
}

Task<AssetPtr<Asset>> LoadAssetAsync(AssetKind kind, std::string assetBundleName,
                                     std::optional<std::string> assetName, bool isNotifyDownload,
                                     CancellationToken ct) {
  if (GetCurrentResourceLoadType() == VynEnum::ResourceLoadType::DOWNLOAD) {
    if (!IsAssetBundleExists(assetBundleName)) co_return nullptr;
  } else if (ResourceManager::GetCatalogData()->empty()) {
    // During maintenance the title page gets no catalogue, and shows the news without its pictures.
    const std::string storageName = CryptoUtil::AssetBundleNameToHash(assetBundleName);
    // With an empty catalogue only a shipped bundle can be loaded. This question takes the storage
    // name, while the load below takes the plain one.
    if (!co_await ResourceManager::IsInStreaming(storageName, ct)) co_return nullptr;
  }
  co_return co_await ResourceManager::LoadAssetAsync(kind, assetBundleName, assetName,
                                                     isNotifyDownload, ct);
}

}  // namespace ostrel::AppliResourceManager
