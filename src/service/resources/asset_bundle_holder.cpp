/*
 * Files each loaded bundle in a pool chosen by its load type and its memory type. The memory type
 * is worked out once from the name's prefix and remembered, so that loading, finding and unloading
 * a name all lead to the same pool. The global prefixes must therefore be set before the names
 * they cover are first used. Finding may fall back to the DOWNLOAD pool, but adding and unloading
 * touch only the load type they are given.
 */
#include "service/resources/asset_bundle_holder.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/process_state.h"

namespace ostrel::AssetBundleHolder {
namespace {

using VynEnum::ResourceLoadType;
using VynEnum::ResourceMemoryType;
using Pool = std::unordered_map<std::string, AssetBundleLoader>;

std::vector<std::string> _globalAssetBundleNameMatchList;
// The settled answers of `GetMemoryType`. An entry outlives the unloading of its bundle, and goes
// only between runs.
std::unordered_map<std::string, ResourceMemoryType> _assetBundleMemoryMap;
std::map<std::pair<ResourceLoadType, ResourceMemoryType>, Pool> _assetBundlePool;

// The bundles of the last run came from its own install.
[[maybe_unused]] const bool kForgets = ForgetsBetweenRuns([] {
  _globalAssetBundleNameMatchList.clear();
  _assetBundleMemoryMap.clear();
  _assetBundlePool.clear();
});

Pool& PoolOf(const std::string& assetBundleName, ResourceLoadType loadType) {
  // Indexing makes a missing pool, so even a question about an unknown name gets a pool to look
  // in.
  return _assetBundlePool[{loadType, GetMemoryType(assetBundleName)}];
}

const AssetBundleLoader* Find(const std::string& assetBundleName, ResourceLoadType loadType) {
  // STREAMING looks in its own pool first, so a bundle held under both types is taken from there.
  // For DOWNLOAD both rounds look in the same pool.
  for (const ResourceLoadType type : {loadType, ResourceLoadType::DOWNLOAD}) {
    const Pool& pool = PoolOf(assetBundleName, type);
    if (const auto held = pool.find(assetBundleName); held != pool.end()) return &held->second;
  }
  return nullptr;
}

void Empty(Pool& pool, bool force) {
  if (force) {
    // Clearing the pool only drops the pool's own pointers. Revoking acts on the bundle itself,
    // and so also reaches the loaders that were handed out as copies.
    for (const auto& [name, loader] : pool) loader.assetBundle->Revoke();
  }
  pool.clear();
}

}  // namespace

void SetGlobalAssetNameMatchList(const std::vector<std::string>& globalAssetNameList) {
  for (const std::string& prefix : globalAssetNameList) {
    // Giving the same list again adds nothing. Prefixes add up over the calls, and none is taken
    // out before the next run.
    if (std::ranges::count(_globalAssetBundleNameMatchList, prefix) == 0) {
      _globalAssetBundleNameMatchList.push_back(prefix);
    }
  }
}

ResourceMemoryType GetMemoryType(const std::string& assetBundleName) {
  // Only a new name is entered as LOCAL and then tested against the prefixes. If "ui/" is listed,
  // a new "ui/font" becomes GLOBAL; if "ui/font" was asked about earlier, it stays LOCAL.
  // Otherwise a bundle already in the LOCAL pool would be looked for in the GLOBAL one and not be
  // found.
  const auto [entry, isNew] =
      _assetBundleMemoryMap.try_emplace(assetBundleName, ResourceMemoryType::LOCAL);
  const auto begins = [&](const std::string& prefix) {
    return assetBundleName.starts_with(prefix);
  };
  if (isNew && std::ranges::any_of(_globalAssetBundleNameMatchList, begins)) {
    entry->second = ResourceMemoryType::GLOBAL;
  }
  return entry->second;
}

bool IsLoaded(const std::string& assetBundleName, ResourceLoadType loadType) {
  return Find(assetBundleName, loadType) != nullptr;
}

AssetBundleLoader GetAssetBundleLoader(const std::string& assetBundleName,
                                       ResourceLoadType loadType) {
  const AssetBundleLoader* loader = Find(assetBundleName, loadType);
  if (!loader) throw std::out_of_range(assetBundleName + " is not loaded");
  // A copy, because the pointer leads into the pool and would dangle once the bundle is unloaded.
  return *loader;
}

AssetBundleMap GetAssetBundles(const std::vector<std::string>& assetBundleNameList,
                               ResourceLoadType loadType) {
  AssetBundleMap bundles;
  for (const std::string& name : assetBundleNameList) {
    // The lookup comes first, so a name that is not held throws `out_of_range` before duplicates
    // are considered.
    if (!bundles.emplace(name, GetAssetBundleLoader(name, loadType).assetBundle).second) {
      throw std::invalid_argument(name + " is listed twice");
    }
  }
  return bundles;
}

void LoadAssetBundle(const std::string& assetBundleName, AssetBundlePtr assetBundle,
                     ResourceLoadType loadType) {
  PoolOf(assetBundleName, loadType)
      .emplace(assetBundleName, AssetBundleLoader{assetBundleName, std::move(assetBundle)});
}

void Unload(const std::string& assetBundleName, ResourceLoadType loadType) {
  // There is no fall-back here: a bundle that STREAMING finds in the DOWNLOAD pool must be
  // unloaded as DOWNLOAD.
  PoolOf(assetBundleName, loadType).erase(assetBundleName);
}

void UnloadAll(ResourceLoadType loadType, bool includeGlobal, bool force) {
  Empty(_assetBundlePool[{loadType, ResourceMemoryType::LOCAL}], force);
  if (includeGlobal) Empty(_assetBundlePool[{loadType, ResourceMemoryType::GLOBAL}], force);
}

}  // namespace ostrel::AssetBundleHolder
