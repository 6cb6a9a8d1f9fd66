// Checks the products against each other, and settles what depends on what.
#pragma once

#include <string>
#include <vector>

#include "engine/asset/asset_bundle_manifest.h"
#include "tools/content/product.h"

namespace ostrel::content {

// Returns every bundle's dependencies, and passes each bundle's delivery on to them. Names that are
// taken twice and references that lead nowhere are added to `errors`.
AssetBundleManifest::Graph LinkProducts(std::vector<Product>& products,
                                        std::vector<std::string>& errors);

}  // namespace ostrel::content
