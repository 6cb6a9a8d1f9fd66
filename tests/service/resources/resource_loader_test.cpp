/*
 * Loads bundles through the resource manager under its two load types, one that reads shipped
 * files from the installation and one that fetches them, and checks what ends up in memory, on
 * disk and in the error list. A load uses the bundle in memory if there is one, and otherwise
 * reads its file, fetching it first if need be, and checks the content. A downloaded file found
 * missing or damaged fails that load and is fetched by the next.
 */
#include "engine/template/template.h"
#include "service/resources/asset_bundle_holder.h"
#include "service/resources/resource_exceptions.h"
#include "tests/service/resources/resource_test.h"

namespace ostrel {
namespace {

namespace Resources = AppliResourceManager;
using testing::ElementsAre;
using testing::IsEmpty;
using enum VynEnum::ResourceLoadType;
using ResourceLoaderTest = ResourceTest;

TEST_F(ResourceLoaderTest, TheLoadTypeDecidesBetweenShippedAndDownloaded) {
  const auto shipped = Await(LoadText("shipped"));
  Await(Download({"shipped"}));
  EXPECT_EQ(Transfers("shipped"), 0u);
  EXPECT_EQ(Await(Resources::GetDownloadInfoAsync({"shipped"}, false, false)).totalCount, 1);
  EXPECT_THROW(Await(LoadText("unknown")), AssetBundleHashException);
  // The exchange empties the list as well, so the IsEmpty check below sees just what comes after.
  EXPECT_THAT(std::exchange(_errors, {}), ElementsAre(ErrorType::FILE_NOT_FOUND));

  Await(Resources::SetResourceLoadType(DOWNLOAD));
  EXPECT_EQ(Await(LoadText("shipped"))->Text(), shipped->Text());
  EXPECT_EQ(Transfers("shipped"), 1u);
  // Under DOWNLOAD an unknown name gives null without an error, where the load above threw.
  EXPECT_EQ(Await(LoadText("unknown")), nullptr);
  EXPECT_THAT(_errors, IsEmpty());
}

TEST_F(ResourceLoaderTest, LoadsOnceWithDependenciesAndNeverInsideTheCall) {
  Await(Resources::SetResourceLoadType(DOWNLOAD));
  const auto first = Resources::LoadAssetAsync<Template>("page", true);
  const auto second = Resources::LoadAssetAsync<Template>("page", "page", true);
  EXPECT_EQ(Await(first), Await(second));
  EXPECT_EQ(Transfers("page"), 1u);

  // The bundle is in memory by now as a dependency of "page", so its file is not needed. Even so,
  // the task is not done when the call returns.
  RemoveFile(DownloadedFilePath(Stored("kit/a")));
  const auto held = LoadText("kit/a");
  EXPECT_FALSE(held.IsDone());
  EXPECT_NE(Await(held), nullptr);
  EXPECT_EQ(Await(Resources::LoadAssetAsync<TextAsset>("kit/a", "other", true)), nullptr);
  // The bundle holds a Template, and asking it for a text throws, while an unknown asset name
  // gives null.
  EXPECT_THROW(Await(LoadText("page")), AssetError);
}

TEST_F(ResourceLoaderTest, ADamagedOrMissingFileIsReportedAndFetchedByTheNextLoad) {
  Server().Inject(Stored("a"), server::Fault::Damage());
  EXPECT_THROW(Await(LoadText("a")), AssetBundleHashException);
  EXPECT_FALSE(Resources::IsFileDownloaded("a"));
  EXPECT_EQ(Await(LoadText("a"))->Text(), "a");

  Await(Download({"b"}));
  RemoveFile(DownloadedFilePath(Stored("b")));
  EXPECT_THROW(Await(LoadText("b")), FileError);
  EXPECT_EQ(Await(LoadText("b"))->Text(), "b");

  RemoveFile(ResourceManager::StreamingAssetPath() / Stored("shipped"));
  EXPECT_THROW(Await(LoadText("shipped")), AssetBundleHashException);
  EXPECT_THAT(_errors, ElementsAre(ErrorType::HASH_ERROR, ErrorType::FILE_NOT_FOUND,
                                   ErrorType::FILE_NOT_FOUND));
}

TEST_F(ResourceLoaderTest, ASecondPreparationSeesTheNewManifest) {
  Write("content/kit/b.txt", "");
  Write("src/page.xml", "<template path='page' _texts='@kit/a @kit/b'/>");
  Build();
  Prepare();
  // These are "page", "kit/a" and "kit/b": the one that is both named and depended on is counted
  // once.
  EXPECT_EQ(Await(Resources::GetDownloadInfoAsync({"page", "kit/a"}, true, false)).totalCount, 3);

  Await(Resources::DownloadAsset({"page"}, true, false, false, true));
  EXPECT_TRUE(Resources::IsFileDownloaded("kit/b"));
  EXPECT_EQ(Await(Resources::GetDownloadInfoAsync({Stored("page")}, false, true)).totalSize, 0);
}

TEST_F(ResourceLoaderTest, ADamagedManifestIsReportedAndFetchedByTheNextPreparation) {
  Write("content/kit/b.txt", "");
  Write("src/page.xml", "<template path='page' _texts='@kit/b'/>");
  // The new build changes the manifest, so the next preparation has one to fetch.
  Build();
  Server().Inject(Stored("assetbundlemanifest"), server::Fault::Damage());
  EXPECT_THROW(Prepare(), AssetBundleHashException);
  Prepare();
  EXPECT_THAT(_errors, ElementsAre(ErrorType::HASH_ERROR));
}

TEST_F(ResourceLoaderTest, TheHolderHandsOutOnlyWhatIsLoadedAndListedOnce) {
  using AssetBundleHolder::GetAssetBundles;
  Await(LoadText("a"));
  EXPECT_NE(GetAssetBundles({"a"}, STREAMING).at("a"), nullptr);
  // Bundles are held by load type: "a" was loaded under STREAMING and is not found under DOWNLOAD.
  EXPECT_THROW(GetAssetBundles({"a"}, DOWNLOAD), std::out_of_range);
  EXPECT_THROW(GetAssetBundles({"a", "a"}, STREAMING), std::invalid_argument);
}

TEST_F(ResourceLoaderTest, AnUnknownNameStopsADownloadBeforeItStarts) {
  EXPECT_THROW(Await(Download({"a", "unknown"})), AssetBundleHashException);
  EXPECT_EQ(Transfers("a"), 0u);
  EXPECT_THAT(_errors, ElementsAre(ErrorType::FILE_NOT_FOUND));
  EXPECT_THAT(_events, ElementsAre(Event::DOWNLOAD_CANCEL));
}

TEST_F(ResourceLoaderTest, APageChangeKeepsGlobalBundlesAndSparesLoadsOnTheirWay) {
  Resources::SetGlobalAssetBundleNameList({"kit/"});
  Await(LoadText("kit/a"));
  // Keeps the load of both bundles under way while the page changes. "shipped" leaves the holder,
  // but the waiting load must still hand it out in working order.
  Server().Inject(Stored("a"), server::Fault::Delay(1));
  const auto load =
      ResourceManager::LoadAssetBundleAsync(std::vector<std::string>{"shipped", "a"}, true);
  Step(10);
  Await(Resources::UnloadAssetBundle(true, false));
  EXPECT_TRUE(AssetBundleHolder::IsLoaded("kit/a", STREAMING));
  EXPECT_FALSE(AssetBundleHolder::IsLoaded("shipped", STREAMING));
  EXPECT_EQ(Await(Await(load).at("shipped")->LoadAsset<TextAsset>("shipped"))->Text(), "shipped");

  Await(Download({"b"}));
  const auto reading = LoadText("b");
  // The change of type empties the holder, the global "kit/a" included, yet a read already begun
  // finishes.
  Await(Resources::SetResourceLoadType(DOWNLOAD));
  EXPECT_EQ(Await(reading)->Text(), "b");
  for (const char* name : {"kit/a", "b"})
    EXPECT_FALSE(AssetBundleHolder::IsLoaded(name, STREAMING));
}

}  // namespace
}  // namespace ostrel
