/*
 * Keeps an ordered list of wanted names and a map of what came of them, both in one shared state.
 * Names are queued first, LoadAll fills the map, and Find and MissingAssets read that map.
 */
#include "story/player/story_asset_loader.h"

#include <algorithm>

#include "service/resources/appli_resource_manager.h"

namespace ostrel {

void BaseStoryAssetLoader::AddNeedAsset(std::string assetBundleName) {
  if (std::ranges::find(_state->needAssets, assetBundleName) != _state->needAssets.end()) return;
  _state->needAssets.push_back(std::move(assetBundleName));
}

std::vector<std::string> BaseStoryAssetLoader::MissingAssets() const {
  std::vector<std::string> missing;
  for (const auto& [name, asset] : _state->loadedAssets) {
    // A key with a null asset was tried and not found; a name still waiting has no key and is not
    // reported.
    if (!asset) missing.push_back(name);
  }
  return missing;
}

AssetPtr<Asset> BaseStoryAssetLoader::Find(const std::string& assetBundleName) const {
  const auto found = _state->loadedAssets.find(assetBundleName);
  return found == _state->loadedAssets.end() ? nullptr : found->second;
}

Task<> BaseStoryAssetLoader::LoadAll(std::shared_ptr<State> state, AssetKind kind) {
  // By index: a name may be added while an earlier one loads.
  for (std::size_t i = 0; i < state->needAssets.size(); ++i) {
    // A copy, because a name added during the wait may make the vector move its strings.
    const std::string name = state->needAssets[i];
    if (state->loadedAssets.contains(name)) continue;
    state->loadedAssets[name] =
        co_await AppliResourceManager::LoadAssetAsync(kind, name, std::nullopt, true, {});
  }
}

}  // namespace ostrel
