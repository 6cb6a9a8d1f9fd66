// Loads assets at once, straight from the built content. For tests and tools: the game itself goes
// through the resource manager.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset/asset_bundle.h"
#include "engine/asset/content_layout.h"

namespace ostrel {

class ContentFolder : public AssetResolver {
 public:
  explicit ContentFolder(ContentLayout layout = ContentLayout::OfThisBuild());

  using AssetResolver::Resolve;
  AssetPtr<Asset> Resolve(std::string_view address, const AssetKind& kind) const override;

  // Null when the content has no such bundle.
  AssetBundlePtr FindBundle(std::string_view path) const;

  // The addresses of all assets of one kind, in order of their bundles' paths.
  std::vector<std::string> ListAssets(std::string_view kind) const;

 private:
  AssetBundlePtr ReadBundle(std::string_view path) const;

  ContentLayout _layout;
  mutable std::mutex _mutex;
  mutable std::map<std::string, AssetBundlePtr, std::less<>> _bundles;
};

}  // namespace ostrel
