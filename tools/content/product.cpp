#include "tools/content/product.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/asset/bundle_format.h"
#include "service/resources/bundle_scramble.h"
#include "tools/content/build_cache.h"

namespace ostrel::content {
namespace {

// Names become paths in the output folder, lines of the manifest and the front of addresses.
void CheckName(const std::string& name) {
  const std::filesystem::path path = name;
  const bool staysInside = path.is_relative() && path.has_filename() && !name.starts_with('.') &&
                           path.lexically_normal().string() == name;
  if (!staysInside || name.find_first_of("#\t\n") != std::string::npos) {
    throw std::runtime_error(fmt::format("\"{}\" cannot name a bundle or file", name));
  }
}

Bytes Pack(const Bundle& bundle) {
  std::vector<BundleEntry> entries;
  for (const BuiltAsset& asset : bundle.assets) {
    const auto isSame = [&](const BundleEntry& entry) {
      return entry.kind == asset.kind && entry.name == asset.name;
    };
    if (std::ranges::any_of(entries, isSame)) {
      throw std::runtime_error(fmt::format("{} holds \"{}\" twice", bundle.path, asset.name));
    }
    entries.push_back({asset.kind, asset.name, asset.bytes});
  }
  return PackBundle(entries);
}

}  // namespace

Product StoreBundle(const BuildCache& cache, Bundle bundle) {
  Bytes bytes = Pack(bundle);
  Product product = StoreFile(cache, ProductKind::kBundle, bundle.path, bytes);
  ScrambleBundle(bundle.path, bytes);
  product.storedHash = cache.StoreObject(bytes);
  for (const BuiltAsset& asset : bundle.assets) product.assetNames.push_back(asset.name);
  product.references = std::move(bundle.references);
  product.delivery = bundle.delivery;
  return product;
}

Product StoreFile(const BuildCache& cache, ProductKind kind, std::string name, ByteView bytes) {
  CheckName(name);
  const std::string hash = cache.StoreObject(bytes);
  return {.kind = kind,
          .name = std::move(name),
          .size = std::ssize(bytes),
          .hash = hash,
          .storedHash = hash};
}

}  // namespace ostrel::content
