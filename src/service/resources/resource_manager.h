// The entry of the resource runtime: it owns the loader, and knows the servers' addresses and which
// bundles ship with the client. The application goes through AppliResourceManager, which describes
// the operations that the two share.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "service/core/vyn_enum.h"
#include "service/resources/asset_loader_base.h"
#include "service/resources/download_folder.h"
#include "service/resources/download_records.h"

namespace ostrel::ResourceManager {

void Init();
void SetUp(int processCount, int connectTimeout);
void SetGlobalAssetBundleNameList(const std::vector<std::string>& assetBundleNameList);

void SetAssetBundleBaseUrl(std::string assetBundleBaseUrl);
void SetMasterDataUrl(std::string masterDataUrl);
void SetVersion(std::string masterDataVersion, std::string resourceVersion);
std::string GetCatalogUrl();
std::string GetMasterDataUrl();
// Takes a storage name.
std::string GetAssetBundleUrl(std::string_view assetBundleName);

// The folder of the shipped bundles and raw files: that of this build, unless another is set.
const std::filesystem::path& StreamingAssetPath();
void SetStreamingAssetPath(std::filesystem::path folder);
std::filesystem::path StreamingAssetListFile();

// When the list cannot be read this fails, and from then on nothing counts as shipped.
Task<> PrepareStreamingAssetInfo(CancellationToken ct = {});
// These two read the list on first need. A worker may read the set that it was given.
Task<std::shared_ptr<const StorageNames>> GetAssetsInStreaming(CancellationToken ct = {});
Task<bool> IsInStreaming(std::string assetBundleName, CancellationToken ct = {});

Task<bool> LoadRemoteAssetBundleManifest(CancellationToken ct = {});
Task<bool> LoadStreamingAssetBundleManifest(CancellationToken ct = {});
Task<> UpdateVersionDataAndRemoveUnused(DownloadCacheDBType dbType, CancellationToken ct = {});
std::shared_ptr<const CatalogDataMap> GetCatalogData();
bool IsFileDownloaded(const std::string& assetBundleName);
bool IsAssetBundleExists(const std::string& assetBundleName);

Task<AssetPtr<Asset>> LoadAssetAsync(AssetKind kind, std::string assetBundleName,
                                     std::optional<std::string> assetName, bool isNotifyDownload,
                                     CancellationToken ct);

template <class T>
Task<AssetPtr<T>> LoadAssetAsync(std::string assetBundleName, std::optional<std::string> assetName,
                                 bool isNotifyDownload, CancellationToken ct = {}) {
  return AsAssetOf<T>(LoadAssetAsync(AssetKind::Of<T>(), std::move(assetBundleName),
                                     std::move(assetName), isNotifyDownload, std::move(ct)));
}

template <class T>
Task<AssetPtr<T>> LoadAssetAsync(std::string assetBundleName, bool isNotifyDownload,
                                 CancellationToken ct = {}) {
  return LoadAssetAsync<T>(std::move(assetBundleName), std::nullopt, isNotifyDownload,
                           std::move(ct));
}

Task<std::shared_ptr<AssetLoaderBase>> LoadAssetBundleAsync(std::string assetBundleName,
                                                            bool isNotifyDownload,
                                                            CancellationToken ct = {});
Task<AssetLoaderMap> LoadAssetBundleAsync(std::vector<std::string> assetBundleNameList,
                                          bool isNotifyDownload, CancellationToken ct = {});

VynEnum::ResourceLoadType GetCurrentResourceLoadType();
Task<> SetResourceLoadType(VynEnum::ResourceLoadType loadType, bool all = false);
// Hands the memory of what nobody holds any more back to the system.
void ReleaseUnusedAssets();
Task<> UnloadAssetBundle(bool unloadUnusedResource, bool includeGlobal, CancellationToken ct = {});
Task<> UnloadAssetBundle(VynEnum::ResourceLoadType loadType, bool unloadUnusedResource,
                         bool includeGlobal, CancellationToken ct = {});

Task<AssetBundleDownloadProcessInfo> GetDownloadInfoAsync(
    std::vector<std::string> assetBundleNameList, bool includeDependencies, bool isHashList,
    CancellationToken ct = {});
Task<bool> DownloadAsset(std::vector<std::string> assetBundleNameList, bool includeDependencies,
                         bool isHashList, bool force, bool isNotifyDownload,
                         CancellationToken ct = {});
Task<bool> DownloadFile(std::string url, std::filesystem::path localSavePath, bool isNotifyDownload,
                        CancellationToken ct = {});
const AssetBundleDownloadProcessInfo& GetAssetBundleDownloadProcessInfo();
bool IsDownloadFinished();
void Retry();
void CancelDownload();
void ResetDownloadData();

}  // namespace ostrel::ResourceManager
