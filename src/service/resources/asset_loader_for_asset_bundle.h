// Takes assets from a bundle in memory, with its dependencies at hand.
#pragma once

#include "engine/asset/asset_bundle_set.h"
#include "service/resources/asset_loader_base.h"

namespace ostrel {

class AssetLoaderForAssetBundle : public AssetLoaderBase {
 public:
  AssetLoaderForAssetBundle(std::string assetBundleName, AssetBundleSet bundles)
      : _assetBundleName(std::move(assetBundleName)), _bundles(std::move(bundles)) {}

  using AssetLoaderBase::LoadAsset;
  Task<AssetPtr<Asset>> LoadAsset(AssetKind kind, std::optional<std::string> assetName,
                                  CancellationToken ct) override;

 private:
  std::string _assetBundleName;
  AssetBundleSet _bundles;
};

}  // namespace ostrel
