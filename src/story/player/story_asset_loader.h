// Gathers the bundles that a stage component needs and loads them before the first line, one
// after another. A bundle that cannot be found is kept as none, and so shows nothing.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/task.h"

namespace ostrel {

class BaseStoryAssetLoader {
 public:
  // Each name once, in the order first asked for.
  void AddNeedAsset(std::string assetBundleName);
  const std::vector<std::string>& NeedAssets() const { return _state->needAssets; }
  // The names that were loaded and not found.
  std::vector<std::string> MissingAssets() const;

 protected:
  struct State {
    std::vector<std::string> needAssets;
    std::map<std::string, AssetPtr<Asset>, std::less<>> loadedAssets;
  };

  Task<> LoadAll(AssetKind kind) const { return LoadAll(_state, kind); }
  AssetPtr<Asset> Find(const std::string& assetBundleName) const;

 private:
  static Task<> LoadAll(std::shared_ptr<State> state, AssetKind kind);

  // Shared with a load under way, which may outlive the component.
  std::shared_ptr<State> _state = std::make_shared<State>();
};

template <class T>
class StoryAssetLoader : public BaseStoryAssetLoader {
 public:
  Task<> LoadAsset() const { return LoadAll(AssetKind::Of<T>()); }
  // None for a name never loaded, or not found.
  AssetPtr<T> GetLoadedAsset(const std::string& assetBundleName) const {
    return std::dynamic_pointer_cast<const T>(Find(assetBundleName));
  }
};

}  // namespace ostrel
