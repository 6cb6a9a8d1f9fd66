// Keeps every loaded bundle by its plain name, apart by the load type under which it was loaded and
// by whether it stays when the page changes. Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/asset/asset_bundle.h"
#include "service/core/vyn_enum.h"

namespace ostrel {

// By plain name.
using AssetBundleMap = std::map<std::string, AssetBundlePtr>;

struct AssetBundleLoader {
  std::string assetBundleName;
  AssetBundlePtr assetBundle;
};

namespace AssetBundleHolder {

// Adds prefixes of the names of GLOBAL bundles.
void SetGlobalAssetNameMatchList(const std::vector<std::string>& globalAssetNameList);
// Settled at a name's first use: prefixes added later do not change it.
VynEnum::ResourceMemoryType GetMemoryType(const std::string& assetBundleName);

// For these three, STREAMING also finds what is held as DOWNLOAD. The getters throw for a bundle
// that is not held, or is listed twice.
bool IsLoaded(const std::string& assetBundleName, VynEnum::ResourceLoadType loadType);
AssetBundleLoader GetAssetBundleLoader(const std::string& assetBundleName,
                                       VynEnum::ResourceLoadType loadType);
AssetBundleMap GetAssetBundles(const std::vector<std::string>& assetBundleNameList,
                               VynEnum::ResourceLoadType loadType);

// A bundle already held under the name stays.
void LoadAssetBundle(const std::string& assetBundleName, AssetBundlePtr assetBundle,
                     VynEnum::ResourceLoadType loadType);

// Assets already taken live on while they are held. Loaders already handed out keep working too,
// unless the unload is forced.
void Unload(const std::string& assetBundleName, VynEnum::ResourceLoadType loadType);
void UnloadAll(VynEnum::ResourceLoadType loadType, bool includeGlobal, bool force);

}  // namespace AssetBundleHolder
}  // namespace ostrel
