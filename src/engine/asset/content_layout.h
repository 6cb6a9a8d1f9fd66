// Where things lie in the folder that the content tool builds.
#pragma once

#include <filesystem>
#include <string_view>

namespace ostrel {

struct ContentLayout {
  std::filesystem::path root;

  // "content" beside the folder of the running program.
  static ContentLayout OfThisBuild();

  // What is installed with the client, and within it the bundles and raw files with their list.
  std::filesystem::path Shipped() const { return root / "shipped"; }
  std::filesystem::path ShippedAssets() const { return Shipped() / "AssetBundles"; }

  // What the content server hands out: "assets" (the catalogue, and bundles and raw files by
  // storage name), "master" (the master-data archive) and "news".
  std::filesystem::path Served() const { return root / "served"; }
  std::filesystem::path ServedAssets() const { return Served() / "assets"; }

  // Every bundle and raw file unscrambled and by its own name, for tests and tools.
  std::filesystem::path PlainBundle(std::string_view path) const;
  std::filesystem::path PlainRawFile(std::string_view name) const { return root / "plain" / name; }
};

}  // namespace ostrel
