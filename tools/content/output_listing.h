// Decides every file of the output: the products where they belong, and the catalogue, the shipped
// list and the two manifests that describe them.
#pragma once

#include <vector>

#include "engine/asset/asset_bundle_manifest.h"
#include "tools/content/output_folder.h"
#include "tools/content/product.h"

namespace ostrel::content {

OutputListing ListOutput(const std::vector<Product>& products,
                         const AssetBundleManifest::Graph& graph, const BuildCache& cache);

}  // namespace ostrel::content
