/*
 * Asks the bundle set for an asset, and lets a missing one pass as null only when it was asked for
 * by name.
 */
#include "service/resources/asset_loader_for_asset_bundle.h"

#include <fmt/format.h>

namespace ostrel {

Task<AssetPtr<Asset>> AssetLoaderForAssetBundle::LoadAsset(AssetKind kind,
                                                           std::optional<std::string> assetName,
                                                           CancellationToken ct) {
  AssetPtr<Asset> asset = co_await _bundles.LoadAsync(_assetBundleName, kind, assetName);
  // The load is not given the token, so a cancellation shows only once it has ended.
  ct.ThrowIfCancelled();
  if (!asset && !assetName) {
    throw AssetError(fmt::format("{} holds no {}", _assetBundleName, kind.name));
  }
  co_return asset;
}

}  // namespace ostrel
