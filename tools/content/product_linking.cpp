#include "tools/content/product_linking.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/asset/asset_address.h"

namespace ostrel::content {
namespace {

using ProductsByName = std::map<std::string_view, Product*>;

void AddError(std::vector<std::string>& errors, const ContentError& error) {
  if (std::ranges::count(errors, error.what()) == 0) errors.emplace_back(error.what());
}

void CheckNamesAreUnique(const std::vector<Product>& products, std::vector<std::string>& errors) {
  std::map<std::pair<ProductKind, std::string_view>, std::string_view> sources{
      {{ProductKind::kBundle, AssetBundleManifest::kName}, "the manifest"}};
  for (const Product& product : products) {
    // Bundles and raw files share the catalogue's names.
    const ProductKind space = product.IsInCatalog() ? ProductKind::kBundle : product.kind;
    const auto [first, isNew] = sources.try_emplace({space, product.name}, product.source);
    if (isNew) continue;
    AddError(errors, {product.source, 1,
                      fmt::format("{} is already made from {}", product.name, first->second)});
  }
}

std::vector<std::string> DependenciesOf(const Product& bundle, const ProductsByName& bundles,
                                        std::vector<std::string>& errors) {
  std::set<std::string> dependencies;
  for (const Reference& reference : bundle.references) {
    const auto [path, asset] = AssetAddress::Parse(reference.address);
    const auto target = bundles.find(path);
    if (target == bundles.end()) {
      AddError(errors,
               {reference.file, reference.line, fmt::format("there is no bundle {}", path)});
    } else if (asset && std::ranges::count(target->second->assetNames, *asset) == 0) {
      AddError(errors,
               {reference.file, reference.line, fmt::format("{} holds no \"{}\"", path, *asset)});
    } else if (path != bundle.name) {
      dependencies.emplace(path);
    }
  }
  return {dependencies.begin(), dependencies.end()};
}

}  // namespace

AssetBundleManifest::Graph LinkProducts(std::vector<Product>& products,
                                        std::vector<std::string>& errors) {
  CheckNamesAreUnique(products, errors);
  ProductsByName bundles;
  for (Product& product : products) {
    if (product.kind == ProductKind::kBundle) bundles.emplace(product.name, &product);
  }

  AssetBundleManifest::Graph graph;
  for (const auto& [name, bundle] : bundles) {
    graph.emplace(name, DependenciesOf(*bundle, bundles, errors));
  }

  const AssetBundleManifest manifest(graph);
  for (const auto& [name, bundle] : bundles) {
    for (const std::string& dependency : manifest.GetAllDependencies(name)) {
      bundles.at(dependency)->delivery |= bundle->delivery;
    }
  }
  return graph;
}

}  // namespace ostrel::content
