// The road from a bundle's name to its assets: widen by the manifest, download what is missing,
// read, unscramble, check the hash and hold.
#pragma once

#include <set>

#include "service/resources/asset_bundle_holder.h"
#include "service/resources/resource_loader_base.h"

namespace ostrel {

class ResourceLoaderForAssetBundle : public ResourceLoaderBase {
 public:
  Task<bool> LoadRemoteAssetBundleManifest(CancellationToken ct) override;
  Task<bool> LoadStreamingAssetBundleManifest(CancellationToken ct) override;
  Task<AssetPtr<Asset>> LoadAssetAsync(AssetKind kind, std::string assetBundleName,
                                       std::optional<std::string> assetName, bool isNotifyDownload,
                                       CancellationToken ct) override;
  Task<AssetLoaderMap> LoadAssetBundleAsync(Names assetBundleNameList, bool isNotifyDownload,
                                            CancellationToken ct) override;
  Task<> UnloadAll(VynEnum::ResourceLoadType loadType, bool includeGlobal, bool force,
                   CancellationToken ct) override;
  bool IsFileDownloaded(const std::string& assetBundleName) const override;
  bool IsAssetBundleExists(const std::string& assetBundleName) const override;

  // In resource_loader_planning.cpp.
  Task<bool> DownloadResource(Names assetBundleNameList, bool isHashList, bool force,
                              bool isNotifyDownload, CancellationToken ct) override;
  Task<bool> DownloadResourceWithDependencies(Names assetBundleNameList, bool isHashList,
                                              bool force, bool isNotifyDownload,
                                              CancellationToken ct) override;
  Task<AssetBundleDownloadProcessInfo> GetDownloadInfoAsync(Names assetBundleNameList,
                                                            bool isHashList,
                                                            CancellationToken ct) override;
  Task<AssetBundleDownloadProcessInfo> GetDownloadInfoWithDependenciesAsync(
      Names assetBundleNameList, bool isHashList, CancellationToken ct) override;

 private:
  bool LoadFromStreaming() const {
    return _resourceLoadType == VynEnum::ResourceLoadType::STREAMING;
  }

  // Each name followed by its dependencies, every bundle once. A long list takes several frames.
  Task<Names> WithDependencies(Names names, AssetPtr<AssetBundleManifest> manifest);

  Task<AssetPtr<AssetBundleManifest>> LoadManifest(VynEnum::ResourceLoadType loadType,
                                                   CancellationToken ct);

  // Each takes its bundles from the holder as soon as they are there, since a page change may
  // empty it while the rest of the list is on its way.
  Task<AssetBundleMap> LoadAssetBundleListAsync(Names names, VynEnum::ResourceLoadType loadType,
                                                bool isNotifyDownload, CancellationToken ct);
  Task<AssetBundleMap> LoadRemoteAssetBundleListAsync(Names names, bool isNotifyDownload,
                                                      CancellationToken ct);
  Task<AssetBundleMap> LoadStreamingAssetBundleListAsync(Names names, CancellationToken ct);
  Task<AssetBundlePtr> LoadRemoteAssetBundleAsync(std::string name, CancellationToken ct);
  Task<AssetBundlePtr> LoadStreamingAssetBundleAsync(std::string name, CancellationToken ct);

  AssetBundlePtr FindHeld(const std::string& name) const;
  AssetBundlePtr Hold(const std::string& name, Bytes bytes) const;

  // The plain names of the bundles that are being read.
  std::set<std::string> _streamingAsyncLoadWaitList;
  std::set<std::string> _remoteAsyncLoadWaitList;
};

}  // namespace ostrel
