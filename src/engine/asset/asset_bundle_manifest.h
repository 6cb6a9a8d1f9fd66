// Which bundles a set holds, and which others each of them needs.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"

namespace ostrel {

class AssetBundleManifest : public Asset {
 public:
  static constexpr std::string_view kKind = "manifest";
  // The path of the bundle that holds a set's manifest, and the name of the asset in it.
  static constexpr std::string_view kName = "assetbundlemanifest";

  // Each bundle's direct dependencies.
  using Graph = std::map<std::string, std::vector<std::string>, std::less<>>;

  static Bytes Encode(const Graph& graph);
  static AssetPtr<AssetBundleManifest> Decode(const AssetSource& source);

  explicit AssetBundleManifest(Graph graph);

  std::vector<std::string> GetAllAssetBundles() const;

  // Direct and indirect dependencies, each once, nearest first. An unknown bundle has none.
  std::vector<std::string> GetAllDependencies(std::string_view bundle) const;

 private:
  Graph _graph;
};

}  // namespace ostrel
