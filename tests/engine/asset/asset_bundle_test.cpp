/*
 * Packs small bundles in memory and looks assets up in them through an AssetBundleSet. An address
 * is a bundle's path, with # and an asset's name to pick one out; without a name the first asset
 * of the wanted kind is taken. Link stands in for assets that refer to others: decoding one
 * resolves the next, so a single lookup can run through several bundles or back to its start.
 */
#include "engine/asset/asset_bundle.h"

#include <gmock/gmock.h>

#include "engine/asset/asset_bundle_manifest.h"
#include "engine/asset/asset_bundle_set.h"
#include "engine/asset/text_asset.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// An asset whose bytes are the address of another link, or empty.
struct Link : Asset {
  static constexpr std::string_view kKind = "link";
  using Asset::Asset;
  AssetPtr<Link> next;

  static AssetPtr<Link> Decode(const AssetSource& source) {
    auto link = std::make_shared<Link>(source.name);
    // Resolves while still decoding, so a link that leads back to itself asks for an asset that is
    // not finished yet.
    if (!source.bytes.empty()) link->next = source.dependencies.Resolve<Link>(AsText(source.bytes));
    return link;
  }
};

AssetBundlePtr MakeBundle(std::string path, const std::vector<BundleEntry>& entries) {
  return std::make_shared<AssetBundle>(std::move(path), PackBundle(entries));
}

using AssetBundleTest = EngineTest;

TEST_F(AssetBundleTest, FindsAssetsByKindAndNameAndSharesThemWhileHeld) {
  const AssetBundleSet set({MakeBundle(
      "a", {{"link", "one", {}}, {"text", "one", AsBytes("1")}, {"text", "two", AsBytes("2")}})});
  // The first entry is a link, also named one. The lookup passes over it because the kind does not
  // match.
  EXPECT_EQ(set.Resolve<TextAsset>("a")->Text(), "1");
  // An unknown name and a name of another kind both give null, while an empty name after # is an
  // error.
  EXPECT_EQ(set.Resolve<TextAsset>("a#three"), nullptr);
  EXPECT_EQ(set.Resolve<Link>("a#two"), nullptr);
  EXPECT_THROW(set.Resolve<TextAsset>("a#"), AssetError);

  AssetPtr<TextAsset> two = set.Resolve<TextAsset>("a#two");
  EXPECT_EQ(set.Resolve<TextAsset>("a#two"), two);
  // The last strong pointer is the temporary that exchange returns, gone at the end of this
  // statement. The watcher would not expire if the set kept a reference of its own.
  const std::weak_ptr<const TextAsset> watcher = std::exchange(two, nullptr);
  EXPECT_TRUE(watcher.expired());
}

TEST_F(AssetBundleTest, LoadsLaterWithDependenciesAndOutlivesItsBundles) {
  // The set is a temporary and is gone after this statement, before the load is done. The task
  // itself has to keep both bundles, since the link in a leads into b.
  const Task<AssetPtr<Asset>> load =
      AssetBundleSet({MakeBundle("a", {{"link", "first", AsBytes("b#last")}}),
                      MakeBundle("b", {{"link", "last", {}}})})
          .LoadAsync("a", AssetKind::Of<Link>(), std::nullopt);
  EXPECT_FALSE(load.IsDone());
  EXPECT_EQ(static_cast<const Link&>(*Await(load)).next->Name(), "last");
}

TEST_F(AssetBundleTest, DamageAndCyclesAreErrors) {
  const Bytes whole = PackBundle({{"text", "one", AsBytes("hello")}, {"text", "two", {}}});
  // Cuts the bundle at each length short of the whole, from empty to one byte missing.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THROW(AssetBundle("a", Bytes(whole.begin(), whole.begin() + size)), AssetError);
  }
  // Making the set does not decode the link, so the cycle shows only when it is resolved. The
  // error gives the full address although only "a" was asked for.
  const AssetBundleSet loop({MakeBundle("a", {{"link", "self", AsBytes("a")}})});
  EXPECT_THAT([&] { loop.Resolve<Link>("a"); }, ThrowsMessage<AssetError>(HasSubstr("a#self")));
}

TEST_F(AssetBundleTest, ManifestListsIndirectDependenciesOnce) {
  // From a the way leads to b and c, and through b to a, c and d. The answer lists c once and
  // leaves out a itself.
  const Bytes bytes = AssetBundleManifest::Encode({{"a", {"b", "c"}}, {"b", {"a", "c", "d"}}});
  const auto manifest = AssetBundleSet({MakeBundle("m", {{"manifest", "m", bytes}})})
                            .Resolve<AssetBundleManifest>("m");
  EXPECT_THAT(manifest->GetAllDependencies("a"), ElementsAre("b", "c", "d"));
  EXPECT_THAT(manifest->GetAllDependencies("unknown"), ElementsAre());
}

}  // namespace
}  // namespace ostrel
