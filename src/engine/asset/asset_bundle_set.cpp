/*
 * Finds a bundle by its path and lets it decode, handing it this set as the resolver, so that
 * dependencies are looked up among the same bundles. A path outside the set gives null.
 */
#include "engine/asset/asset_bundle_set.h"

#include <algorithm>

#include "engine/asset/asset_address.h"
#include "engine/core/worker.h"

namespace ostrel {

AssetPtr<Asset> AssetBundleSet::Resolve(std::string_view address, const AssetKind& kind) const {
  const auto [path, name] = AssetAddress::Parse(address);
  return Load(path, kind, name);
}

Task<AssetPtr<Asset>> AssetBundleSet::LoadAsync(std::string path, AssetKind kind,
                                                std::optional<std::string> name) const {
  // The job owns copies of the set and both strings, because it may run after the caller's are
  // gone; Load only gets views of them.
  return RunOnWorker([bundles = *this, path = std::move(path), kind, name = std::move(name)] {
    return bundles.Load(path, kind, name);
  });
}

AssetPtr<Asset> AssetBundleSet::Load(std::string_view path, const AssetKind& kind,
                                     std::optional<std::string_view> name) const {
  const auto bundle = std::ranges::find(_bundles, path, &AssetBundle::Path);
  return bundle == _bundles.end() ? nullptr : (*bundle)->Load(kind, name, *this);
}

}  // namespace ostrel
