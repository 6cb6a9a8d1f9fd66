/*
 * Writes the dependency graph as text, reads it back and answers questions about it. The graph is
 * a sorted map, so the encoded lines and the list of bundles come out in order of path.
 */
#include "engine/asset/asset_bundle_manifest.h"

#include <unordered_set>

namespace ostrel {

// One line per bundle: its path, then those of its dependencies, with tabs between.
Bytes AssetBundleManifest::Encode(const Graph& graph) {
  // A bundle "a" that needs "b" and "c" becomes "a\tb\tc\n". Paths must not be empty or contain a
  // tab or newline, which Decode takes as separators.
  std::string text;
  for (const auto& [bundle, dependencies] : graph) {
    text += bundle;
    for (const std::string& dependency : dependencies) text += '\t' + dependency;
    text += '\n';
  }
  return ToBytes(text);
}

AssetPtr<AssetBundleManifest> AssetBundleManifest::Decode(const AssetSource& source) {
  Graph graph;
  std::string_view rest = AsText(source.bytes);
  // Null at the start of a line, where the next path names a bundle. Map nodes stay put, so the
  // pointer holds while the line is read.
  std::vector<std::string>* dependencies = nullptr;
  while (!rest.empty()) {
    const std::size_t end = rest.find_first_of("\t\n");
    if (end == 0 || end == std::string_view::npos) throw AssetError("the manifest is damaged");
    std::string path(rest.substr(0, end));
    if (dependencies) {
      dependencies->push_back(std::move(path));
    } else {
      dependencies = &graph[std::move(path)];
    }
    if (rest[end] == '\n') dependencies = nullptr;
    rest.remove_prefix(end + 1);
  }
  return std::make_shared<AssetBundleManifest>(std::move(graph));
}

AssetBundleManifest::AssetBundleManifest(Graph graph)
    : Asset(std::string(kName)), _graph(std::move(graph)) {}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> bundles;
  for (const auto& [bundle, dependencies] : _graph) bundles.push_back(bundle);
  return bundles;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundle) const {
  // The list is also the queue of a breadth-first walk. If a needs b and c, and b needs d, the
  // result is b, c, d. As `seen` starts with the bundle itself, a cycle ends and never lists it.
  std::vector<std::string_view> found{bundle};
  std::unordered_set<std::string_view> seen{bundle};
  for (std::size_t next = 0; next < found.size(); ++next) {
    const auto node = _graph.find(found[next]);
    if (node == _graph.end()) continue;
    for (const std::string& dependency : node->second) {
      if (seen.insert(dependency).second) found.push_back(dependency);
    }
  }
  return {found.begin() + 1, found.end()};
}

}  // namespace ostrel
