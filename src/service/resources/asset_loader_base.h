// Hands out the assets of one loaded bundle.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace ostrel {

// Gives a load of `AssetKind::Of<T>()` its type back.
template <class T>
Task<AssetPtr<T>> AsAssetOf(Task<AssetPtr<Asset>> load) {
  co_return std::static_pointer_cast<const T>(co_await load);
}

class AssetLoaderBase : public Object {
 public:
  // Null when the bundle has no such asset.
  template <class T>
  Task<AssetPtr<T>> LoadAsset(std::string assetName, CancellationToken ct = {}) {
    return AsAssetOf<T>(LoadAsset(AssetKind::Of<T>(), std::move(assetName), std::move(ct)));
  }

  // Without a name it is the first asset of the kind, and an error when there is none.
  virtual Task<AssetPtr<Asset>> LoadAsset(AssetKind kind, std::optional<std::string> assetName,
                                          CancellationToken ct) = 0;
};

// By plain bundle name.
using AssetLoaderMap = std::map<std::string, std::shared_ptr<AssetLoaderBase>>;

}  // namespace ostrel
