// What the resource manager asks of a loader. AppliResourceManager describes the operations.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "service/core/vyn_enum.h"
#include "service/resources/asset_loader_base.h"
#include "service/resources/download_records.h"

namespace ostrel {

class AssetBundleManifest;

// An interface with some state of its own: the load type and the two manifests steer the loads. In
// the bundle loader, the manifest in use must be loaded before assets or bundles are asked for, or
// the request throws.
class ResourceLoaderBase : public Object {
 public:
  using Names = std::vector<std::string>;

  // The bundle loader never answers false here or for the shipped manifest: a failure leaves as an
  // exception.
  virtual Task<bool> LoadRemoteAssetBundleManifest(CancellationToken ct) = 0;
  virtual Task<bool> LoadStreamingAssetBundleManifest(CancellationToken ct) = 0;

  virtual Task<AssetPtr<Asset>> LoadAssetAsync(AssetKind kind, std::string assetBundleName,
                                               std::optional<std::string> assetName,
                                               bool isNotifyDownload, CancellationToken ct) = 0;
  // The bundle loader's map has an entry for each name asked for, and none for the dependencies
  // that were loaded along with them.
  virtual Task<AssetLoaderMap> LoadAssetBundleAsync(Names assetBundleNameList,
                                                    bool isNotifyDownload,
                                                    CancellationToken ct) = 0;

  virtual Task<bool> DownloadResource(Names assetBundleNameList, bool isHashList, bool force,
                                      bool isNotifyDownload, CancellationToken ct) = 0;
  virtual Task<bool> DownloadResourceWithDependencies(Names assetBundleNameList, bool isHashList,
                                                      bool force, bool isNotifyDownload,
                                                      CancellationToken ct) = 0;
  virtual Task<AssetBundleDownloadProcessInfo> GetDownloadInfoAsync(Names assetBundleNameList,
                                                                    bool isHashList,
                                                                    CancellationToken ct) = 0;
  virtual Task<AssetBundleDownloadProcessInfo> GetDownloadInfoWithDependenciesAsync(
      Names assetBundleNameList, bool isHashList, CancellationToken ct) = 0;

  // The type given here picks the pool to empty, and need not be the current one.
  virtual Task<> UnloadAll(VynEnum::ResourceLoadType loadType, bool includeGlobal, bool force,
                           CancellationToken ct) = 0;

  // The bundle loader looks for the file on disk here, but asks the catalogue in
  // IsAssetBundleExists, so either can be true without the other.
  virtual bool IsFileDownloaded(const std::string& assetBundleName) const = 0;
  virtual bool IsAssetBundleExists(const std::string& assetBundleName) const = 0;

  // Only sets the value. Bundles that are already held stay under the type that was current when
  // they were stored.
  void SetResourceLoadType(VynEnum::ResourceLoadType type) { _resourceLoadType = type; }
  VynEnum::ResourceLoadType GetCurrentResourceLoadType() const { return _resourceLoadType; }

 protected:
  // Of the downloaded set and of the shipped one; null until loaded.
  AssetPtr<AssetBundleManifest> _assetBundleManifest;
  AssetPtr<AssetBundleManifest> _streamingAssetBundleManifest;
  // Also the key under which the bundle loader holds what it loads and looks for it again.
  VynEnum::ResourceLoadType _resourceLoadType = VynEnum::ResourceLoadType::STREAMING;
};

}  // namespace ostrel
