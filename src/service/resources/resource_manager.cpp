/*
 * Gives the application free functions over one loader, the downloader and the download cache, and
 * forwards most calls to them. Init has to come before whatever goes through Loader(). Addresses
 * are put together anew on each call from the base address and the saved version, so a change of
 * either shows in the next one. The set of shipped names is read on first need and then shared; it
 * is replaced as a whole and never changed in place, so a reader can keep the one it has.
 */
#include "service/resources/resource_manager.h"

#include <fmt/format.h>
#include <malloc.h>

#include "engine/asset/content_layout.h"
#include "engine/core/process_state.h"
#include "engine/core/worker.h"
#include "engine/json/json.h"
#include "service/core/server_data_error.h"
#include "service/resources/asset_bundle_downloader.h"
#include "service/resources/cache/asset_bundle_download_cache.h"
#include "service/resources/download_folder.h"
#include "service/resources/resource_file_util.h"
#include "service/resources/resource_loader_for_asset_bundle.h"
#include "service/user/local_save_version_info.h"

namespace ostrel::ResourceManager {
namespace {

using VynEnum::ResourceLoadType;

// Null until Init.
std::shared_ptr<ResourceLoaderBase> _loader;
// The formats below put a slash after this address and after the master data one, so neither needs
// to end in one.
std::string _assetBundleBaseUrl;
std::string _masterDataUrl;
// Empty means that no folder has been chosen yet; StreamingAssetPath then fills it in.
std::filesystem::path _streamingAssetPath;
// Null until the first reading has ended, so that nobody takes a list on its way for an empty one.
std::shared_ptr<const StorageNames> _assetInStreaming;

// Functions that merely forward a task are no coroutines, so there this exception leaves the call
// itself and not the task.
ResourceLoaderBase& Loader() {
  if (!_loader) throw std::logic_error("the resource manager is used before Init");
  return *_loader;
}

// The next run sets up its own loader, addresses and shipped assets.
[[maybe_unused]] const bool kForgets = ForgetsBetweenRuns([] {
  _loader = nullptr;
  _assetBundleBaseUrl.clear();
  _masterDataUrl.clear();
  _streamingAssetPath.clear();
  // Null and not an empty set, since an empty set would count as read and keep the next run from
  // reading its list.
  _assetInStreaming = nullptr;
});

const LocalSaveVersionInfo::VersionInfo& GetVersion() {
  return LocalSaveVersionInfo::GetVersionInfo();
}

}  // namespace

// An asset goes with its last holder, so all that is left to do is hand the memory back.
void ReleaseUnusedAssets() {
  // Trimming walks the heap and can take a while, so a worker does it and the caller does not wait
  // for the end.
  RunOnWorker([] { malloc_trim(0); });
}

// A second call puts a new loader in the place of the old one.
void Init() {
  AssetBundleDownloader::Init();
  _loader = std::make_shared<ResourceLoaderForAssetBundle>();
}

void SetUp(int processCount, int connectTimeout) {
  AssetBundleDownloader::SetUp(processCount, connectTimeout);
}

void SetGlobalAssetBundleNameList(const std::vector<std::string>& assetBundleNameList) {
  AssetBundleHolder::SetGlobalAssetNameMatchList(assetBundleNameList);
}

void SetAssetBundleBaseUrl(std::string assetBundleBaseUrl) {
  _assetBundleBaseUrl = std::move(assetBundleBaseUrl);
}

void SetMasterDataUrl(std::string masterDataUrl) {
  _masterDataUrl = std::move(masterDataUrl);
}

// Addresses asked for from here on use the new versions; strings handed out earlier keep the old
// ones.
void SetVersion(std::string masterDataVersion, std::string resourceVersion) {
  LocalSaveVersionInfo::SetVersion(std::move(masterDataVersion), std::move(resourceVersion));
}

// The catalog lies in the same folder as the bundles, so it follows the resource version too.
std::string GetCatalogUrl() {
  return GetAssetBundleUrl(kCatalogFileName);
}

namespace {

// A version kept from an older start may be one that the server should never have sent. None is
// known before the first answer.
const std::string& CheckedVersion(const std::string& version) {
  // The version becomes one part of an address, hence the demand that it be a plain name. An empty
  // one passes and leaves its part empty.
  if (!version.empty() && !IsVersionName(version)) {
    throw ServerDataError(fmt::format("the version \"{}\" is not a name", version));
  }
  return version;
}

}  // namespace

// With the address "m" and the version "7" this gives "m/7/all.bytes".
std::string GetMasterDataUrl() {
  return fmt::format("{}/{}/all.bytes", _masterDataUrl,
                     CheckedVersion(GetVersion().masterDataVersion));
}

// With the address "b", the version "12" and the name "x" this gives "b/12/Android/x".
std::string GetAssetBundleUrl(std::string_view assetBundleName) {
  return fmt::format("{}/{}/Android/{}", _assetBundleBaseUrl,
                     CheckedVersion(GetVersion().resourceVersion), assetBundleName);
}

// The reference is to the variable itself, so it shows a folder that is set later. Copy the path
// to keep it.
const std::filesystem::path& StreamingAssetPath() {
  if (_streamingAssetPath.empty())
    _streamingAssetPath = ContentLayout::OfThisBuild().ShippedAssets();
  return _streamingAssetPath;
}

// A list that was already read stays. An empty folder brings back that of this build on the next
// use.
void SetStreamingAssetPath(std::filesystem::path folder) {
  _streamingAssetPath = std::move(folder);
}

std::filesystem::path StreamingAssetListFile() {
  return StreamingAssetPath() / kStreamingAssetListFileName;
}

Task<> PrepareStreamingAssetInfo(CancellationToken ct) {
  try {
    const auto list = FromJson<AssetBundleStreamingIncludedData>(
        co_await ResourceFileUtil::LoadTextFromStreaming(StreamingAssetListFile(), ct));
    // Copied after the wait, so names that another call stored in the meantime are kept. A held
    // set of a and b and a list of b and c make a, b and c.
    StorageNames names = _assetInStreaming ? *_assetInStreaming : StorageNames();
    names.insert(list.data.begin(), list.data.end());
    // A fresh set, because workers may still be reading the old one.
    _assetInStreaming = std::make_shared<StorageNames>(std::move(names));
  } catch (const std::runtime_error&) {
    // The empty set ends the first reading, so later callers get an answer instead of the same
    // failure again. A set from an earlier success stays as it is. Exceptions of other kinds pass
    // by this and leave a null pointer null, so the next caller reads again.
    if (!_assetInStreaming) _assetInStreaming = std::make_shared<StorageNames>();
    throw;
  }
}

Task<std::shared_ptr<const StorageNames>> GetAssetsInStreaming(CancellationToken ct) {
  // Two callers that both find null both read the list. As the names are merged, the second
  // reading does no harm to the first.
  if (!_assetInStreaming) co_await PrepareStreamingAssetInfo(ct);
  co_return _assetInStreaming;
}

// The name is looked up as it is passed, without hashing, so it must be in the form that the list
// uses.
Task<bool> IsInStreaming(std::string assetBundleName, CancellationToken ct) {
  co_return (co_await GetAssetsInStreaming(ct))->contains(assetBundleName);
}

Task<bool> LoadRemoteAssetBundleManifest(CancellationToken ct) {
  return Loader().LoadRemoteAssetBundleManifest(std::move(ct));
}

Task<bool> LoadStreamingAssetBundleManifest(CancellationToken ct) {
  return Loader().LoadStreamingAssetBundleManifest(std::move(ct));
}

Task<> UpdateVersionDataAndRemoveUnused(DownloadCacheDBType dbType, CancellationToken ct) {
  return AssetBundleDownloadCache::UpdateVersionDataAndRemoveUnused(dbType, std::move(ct));
}

std::shared_ptr<const CatalogDataMap> GetCatalogData() {
  return AssetBundleDownloadCache::Catalog();
}

bool IsFileDownloaded(const std::string& assetBundleName) {
  return Loader().IsFileDownloaded(assetBundleName);
}

bool IsAssetBundleExists(const std::string& assetBundleName) {
  return Loader().IsAssetBundleExists(assetBundleName);
}

Task<AssetPtr<Asset>> LoadAssetAsync(AssetKind kind, std::string assetBundleName,
                                     std::optional<std::string> assetName, bool isNotifyDownload,
                                     CancellationToken ct) {
  return Loader().LoadAssetAsync(kind, std::move(assetBundleName), std::move(assetName),
                                 isNotifyDownload, std::move(ct));
}

Task<std::shared_ptr<AssetLoaderBase>> LoadAssetBundleAsync(std::string assetBundleName,
                                                            bool isNotifyDownload,
                                                            CancellationToken ct) {
  // The name is copied into the list and not moved, as it is needed again below to find its loader
  // in the map.
  const AssetLoaderMap loaders =
      co_await Loader().LoadAssetBundleAsync({assetBundleName}, isNotifyDownload, ct);
  co_return loaders.at(assetBundleName);
}

Task<AssetLoaderMap> LoadAssetBundleAsync(std::vector<std::string> assetBundleNameList,
                                          bool isNotifyDownload, CancellationToken ct) {
  return Loader().LoadAssetBundleAsync(std::move(assetBundleNameList), isNotifyDownload,
                                       std::move(ct));
}

ResourceLoadType GetCurrentResourceLoadType() {
  return Loader().GetCurrentResourceLoadType();
}

Task<> SetResourceLoadType(ResourceLoadType loadType, bool /*all*/) {
  // Without a change of type nothing is unloaded, so repeating the current type costs no reload.
  if (loadType == GetCurrentResourceLoadType()) co_return;
  for (const auto type : {ResourceLoadType::STREAMING, ResourceLoadType::DOWNLOAD}) {
    // Bundles of both types go, global ones included, so that none read under the old type is left
    // to be used under the new one. The empty token keeps a caller from stopping halfway.
    co_await Loader().UnloadAll(type, /*includeGlobal=*/true, /*force=*/false, {});
  }
  // Comes last: if an unload throws, the old type stays in force.
  Loader().SetResourceLoadType(loadType);
}

Task<> UnloadAssetBundle(bool unloadUnusedResource, bool includeGlobal, CancellationToken ct) {
  return UnloadAssetBundle(GetCurrentResourceLoadType(), unloadUnusedResource, includeGlobal,
                           std::move(ct));
}

Task<> UnloadAssetBundle(ResourceLoadType loadType, bool unloadUnusedResource, bool includeGlobal,
                         CancellationToken ct) {
  co_await Loader().UnloadAll(loadType, includeGlobal, /*force=*/false, ct);
  // Only after the unload, since trimming can hand back no more than what has already been freed.
  if (unloadUnusedResource) ReleaseUnusedAssets();
}

Task<AssetBundleDownloadProcessInfo> GetDownloadInfoAsync(
    std::vector<std::string> assetBundleNameList, bool includeDependencies, bool isHashList,
    CancellationToken ct) {
  // The choice is made before anything starts; from here on the loader does the widening by the
  // manifest.
  if (includeDependencies) {
    return Loader().GetDownloadInfoWithDependenciesAsync(std::move(assetBundleNameList), isHashList,
                                                         std::move(ct));
  }
  return Loader().GetDownloadInfoAsync(std::move(assetBundleNameList), isHashList, std::move(ct));
}

Task<bool> DownloadAsset(std::vector<std::string> assetBundleNameList, bool includeDependencies,
                         bool isHashList, bool force, bool isNotifyDownload, CancellationToken ct) {
  if (includeDependencies) {
    return Loader().DownloadResourceWithDependencies(std::move(assetBundleNameList), isHashList,
                                                     force, isNotifyDownload, std::move(ct));
  }
  return Loader().DownloadResource(std::move(assetBundleNameList), isHashList, force,
                                   isNotifyDownload, std::move(ct));
}

Task<bool> DownloadFile(std::string url, std::filesystem::path localSavePath, bool isNotifyDownload,
                        CancellationToken ct) {
  // Goes straight to the downloader with its own address and target path, so neither the catalog
  // nor the loader has a part in it.
  const DownloadInfoData file(FileDataInfo{std::move(url), std::move(localSavePath)});
  co_await AssetBundleDownloader::Download({file}, isNotifyDownload, ct);
  co_return true;
}

const AssetBundleDownloadProcessInfo& GetAssetBundleDownloadProcessInfo() {
  return AssetBundleDownloader::GetAssetBundleDownloadProcessInfo();
}

bool IsDownloadFinished() {
  return AssetBundleDownloader::GetRunningStatus() == AssetBundleDownloader::RunningStatus::FINISH;
}

void Retry() {
  AssetBundleDownloader::Retry();
}

void CancelDownload() {
  AssetBundleDownloader::CancelDownload();
}

// No download state is kept here, so cancelling in the downloader is all there is to do.
void ResetDownloadData() {
  CancelDownload();
}

}  // namespace ostrel::ResourceManager
