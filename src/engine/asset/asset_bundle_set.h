// Some bundles together with all that they depend on: enough to decode any of their assets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset/asset_bundle.h"
#include "engine/core/task.h"

namespace ostrel {

class AssetBundleSet : public AssetResolver {
 public:
  explicit AssetBundleSet(std::vector<AssetBundlePtr> bundles) : _bundles(std::move(bundles)) {}

  using AssetResolver::Resolve;
  AssetPtr<Asset> Resolve(std::string_view address, const AssetKind& kind) const override;

  // As AssetBundle::Load, on a worker: never finished inside this call, even when already decoded.
  // The load keeps the bundles that it needs.
  Task<AssetPtr<Asset>> LoadAsync(std::string path, AssetKind kind,
                                  std::optional<std::string> name) const;

 private:
  AssetPtr<Asset> Load(std::string_view path, const AssetKind& kind,
                       std::optional<std::string_view> name) const;

  std::vector<AssetBundlePtr> _bundles;
};

}  // namespace ostrel
