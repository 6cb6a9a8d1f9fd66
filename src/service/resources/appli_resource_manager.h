// The application's one door to bundles, assets and downloads. Names are plain bundle names unless
// a comment says storage name. The operations that return a bool give true or fail.
//
// A failed transfer is reported through VynServiceErrorDelegate and keeps its callers waiting for
// `Retry` or `CancelDownload`. A missing or damaged bundle is reported there too, and fails the
// load.
#pragma once

#include "service/resources/resource_manager.h"

namespace ostrel::AppliResourceManager {

// At start-up, in this order.

using ResourceManager::Init;
// Prefixes of the bundles that stay loaded when the page changes.
using ResourceManager::SetGlobalAssetBundleNameList;
// A change unloads every bundle first. STREAMING prefers shipped bundles; DOWNLOAD ignores them.
using ResourceManager::SetResourceLoadType;
// Needed before any asset is loaded as STREAMING.
using ResourceManager::LoadStreamingAssetBundleManifest;

// When the environment is prepared.

using ResourceManager::GetCatalogUrl;
using ResourceManager::GetMasterDataUrl;
using ResourceManager::SetAssetBundleBaseUrl;
using ResourceManager::SetMasterDataUrl;
// The number of transfers at once, and each one's time-out in seconds.
using ResourceManager::SetUp;
// Saved at once.
using ResourceManager::SetVersion;
// Loads the downloaded catalogue, brings the cache in line and deletes what is no longer listed.
Task<> UpdateVersionDataAndRemoveUnused();
// Reads the list of shipped bundles.
using ResourceManager::PrepareStreamingAssetInfo;
// Needed before any asset is loaded as DOWNLOAD, and before downloads with dependencies.
using ResourceManager::LoadRemoteAssetBundleManifest;

// Questions.

// The catalogue by storage name. A worker may read the map that it was given.
using ResourceManager::GetCatalogData;
using ResourceManager::GetCurrentResourceLoadType;
// Whether the catalogue lists it.
using ResourceManager::IsAssetBundleExists;
using ResourceManager::IsFileDownloaded;
// Takes a storage name.
using ResourceManager::IsInStreaming;

// Downloads. `isHashList` says that the names are storage names, and `isNotifyDownload` counts the
// files in the progress record.

using ResourceManager::CancelDownload;
// Fetches what is not yet downloaded. As STREAMING it leaves out what is shipped, unless forced.
using ResourceManager::DownloadAsset;
using ResourceManager::DownloadFile;
// The live progress record, which is zero whenever nothing is being downloaded.
using ResourceManager::GetAssetBundleDownloadProcessInfo;
// The count and size of what is not yet downloaded, shipped or not.
using ResourceManager::GetDownloadInfoAsync;
using ResourceManager::IsDownloadFinished;
using ResourceManager::ResetDownloadData;
using ResourceManager::Retry;

// Assets.

// Downloads and loads the bundle and its dependencies as needed. Gives the named asset, or null
// when the bundle lacks it; without a name, the bundle's first of the kind, or an error. As
// DOWNLOAD, a bundle that the catalogue does not list gives null at once and is not reported.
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

// A literal asset name would otherwise pass for `isNotifyDownload`.
template <class T>
void LoadAssetAsync(std::string assetBundleName, const char* assetName) = delete;

// Lets go of the bundles that do not stay across pages. Assets that are held live on.
using ResourceManager::UnloadAssetBundle;

}  // namespace ostrel::AppliResourceManager
