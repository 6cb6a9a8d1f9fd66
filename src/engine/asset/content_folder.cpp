/*
 * Reads bundles from the plain folder when first needed and keeps them in a map under a mutex. It
 * passes itself as the resolver, so dependencies are read in the same way.
 */
#include "engine/asset/content_folder.h"

#include <fmt/format.h>

#include "engine/asset/asset_address.h"
#include "engine/asset/asset_bundle_manifest.h"
#include "engine/os/files.h"

namespace ostrel {

ContentFolder::ContentFolder(ContentLayout layout) : _layout(std::move(layout)) {}

AssetPtr<Asset> ContentFolder::Resolve(std::string_view address, const AssetKind& kind) const {
  const auto [path, name] = AssetAddress::Parse(address);
  const AssetBundlePtr bundle = FindBundle(path);
  // FindBundle has released the mutex by now. It must, since decoding may come back to Resolve on
  // this thread.
  return bundle ? bundle->Load(kind, name, *this) : nullptr;
}

AssetBundlePtr ContentFolder::FindBundle(std::string_view path) const {
  const std::scoped_lock lock(_mutex);
  AssetBundlePtr& bundle = _bundles[std::string(path)];
  // Reading under the lock keeps two threads from making the same bundle twice. A missing file
  // leaves null in the map, so the next call looks again.
  if (!bundle) bundle = ReadBundle(path);
  return bundle;
}

std::vector<std::string> ContentFolder::ListAssets(std::string_view kind) const {
  const auto manifest = Resolve<AssetBundleManifest>(AssetBundleManifest::kName);
  if (!manifest) throw AssetError(fmt::format("no content is built in {}", _layout.root.string()));

  std::vector<std::string> addresses;
  for (const std::string& path : manifest->GetAllAssetBundles()) {
    // Read apart from the map, so each bundle is freed after its turn rather than kept.
    const AssetBundlePtr bundle = ReadBundle(path);
    if (!bundle) throw AssetError(fmt::format("{}: the bundle is missing", path));
    for (const BundleEntry& entry : bundle->Entries()) {
      if (entry.kind == kind) addresses.push_back(fmt::format("{}#{}", path, entry.name));
    }
  }
  return addresses;
}

AssetBundlePtr ContentFolder::ReadBundle(std::string_view path) const {
  const std::filesystem::path file = _layout.PlainBundle(path);
  if (!std::filesystem::exists(file)) return nullptr;
  return std::make_shared<AssetBundle>(std::string(path), ReadFile(file));
}

}  // namespace ostrel
