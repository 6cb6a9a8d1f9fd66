#include "service/resources/appli_resource_manager.h"

namespace ostrel::AppliResourceManager {

Task<> UpdateVersionDataAndRemoveUnused() {
  return ResourceManager::UpdateVersionDataAndRemoveUnused(DownloadCacheDBType::SQLITE);
}

Task<AssetPtr<Asset>> LoadAssetAsync(AssetKind kind, std::string assetBundleName,
                                     std::optional<std::string> assetName, bool isNotifyDownload,
                                     CancellationToken ct) {
  if (GetCurrentResourceLoadType() == VynEnum::ResourceLoadType::DOWNLOAD &&
      !IsAssetBundleExists(assetBundleName)) {
    co_return nullptr;
  }
  co_return co_await ResourceManager::LoadAssetAsync(kind, assetBundleName, assetName,
                                                     isNotifyDownload, ct);
}

}  // namespace ostrel::AppliResourceManager
