/*
 * Tests the content build from sources to output. A small builder of its own, for ".steps" files,
 * lets a test say line by line what a job reads, refers to and emits. Each test writes sources
 * into a temporary project, builds it, and then looks at the number of jobs run, the files written
 * or the errors reported. Some tests build several times in one project, and there the order of
 * writes and builds matters, since the cache carries over.
 */
#include <future>
#include <map>

#include <gmock/gmock.h>

#include "engine/asset/asset_bundle_manifest.h"
#include "engine/asset/text_asset.h"
#include "engine/json/json.h"
#include "service/core/crypto_util.h"
#include "service/core/file_util.h"
#include "service/resources/bundle_scramble.h"
#include "service/resources/catalog_records.h"
#include "tests/tools/content/content_project.h"
#include "tools/content/text_table.h"

namespace ostrel::content {
namespace {

using CryptoUtil::AssetBundleNameToHash;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Each line of a ".steps" source is "read FILE", "need ADDRESS" or "raw NAME".
void BuildSteps(Job& job, const std::string& source) {
  // Starts as an empty text asset. "read" replaces its bytes, so the last "read" of a source wins.
  Bundle bundle = SingleAssetBundle(BundlePathOf(source), TextAsset::kKind, {});
  for (const auto& [line, words] : ParseTextTable(source, job.Read(source))) {
    if (words[0] == "read") bundle.assets[0].bytes = ToBytes(job.Read(words[1]));
    // The reference carries its source and line, so that a missing bundle can be reported where it
    // was asked for.
    if (words[0] == "need") bundle.references.push_back({words[1], source, line});
    if (words[0] == "raw") job.AddRawFile(words[1], AsBytes("sound"));
  }
  job.AddBundle(std::move(bundle));
}

void PlanSteps(Plan& plan) {
  for (const std::string& source : plan.Find(".steps")) {
    // The job holds its own copy of the name, as a reference would dangle if the job ran after the
    // loop.
    plan.Add(source, [source](Job& job) { BuildSteps(job, source); });
  }
}

// Nothing else mentions this object: its construction is what makes the builds below handle
// ".steps" files.
const BuilderRegistration kSteps({.name = "steps", .plan = PlanSteps});

// Keyed by the path below the root, so that the outputs of two folders can be compared.
std::map<std::string, Bytes> Snapshot(const ContentLayout& layout) {
  std::map<std::string, Bytes> files;
  for (const std::string& file : ListFilesBelow(layout.root)) {
    files[file] = ReadFile(layout.root / file);
  }
  return files;
}

TEST(ContentBuild, RunsOnlyWhatChangedAndDropsWhatWasRemoved) {
  const ContentProject project;
  project.Write("content/_part.txt", "old");
  project.Write("content/a.steps", "read content/_part.txt");
  project.Write("content/deep/b.csv", "b");
  // Three files but two jobs: `_part.txt` is only read by a.steps and gets no job of its own.
  EXPECT_EQ(project.Build().jobsRun, 2);
  EXPECT_EQ(project.Build().jobsRun, 0);

  project.Write("content/_part.txt", "new");
  // a.steps itself is unchanged; its job runs again because a file that it read has changed.
  EXPECT_EQ(project.Build().jobsRun, 1);
  EXPECT_EQ(project.Load<TextAsset>("a")->Text(), "new");

  project.Write("content/_part.txt", "old");
  project.Remove("content/deep/b.csv");
  // The old text brings back a result that the cache still holds, and a removed source needs no
  // job.
  EXPECT_EQ(project.Build().jobsRun, 0);
  // An empty cache and a new output give a build from nothing. The output that was updated step by
  // step must equal it, which also proves that nothing of b.csv is left.
  project.Build("fresh", "fresh-cache");
  EXPECT_EQ(Snapshot(project.Layout()), Snapshot(project.Layout("fresh")));

  // A bundle deleted from the output has to come back even though no source has changed.
  project.Remove("output/plain/a.bundle");
  project.Build();
  EXPECT_EQ(project.Load<TextAsset>("a")->Text(), "old");
}

TEST(ContentBuild, ConcurrentBuildsShareTheWork) {
  const ContentProject project;
  constexpr int kSources = 20;
  for (int i = 0; i < kSources; ++i) project.Write(fmt::format("content/{}.txt", i), "same");
  // The two builds write to different outputs but share the default cache, so the 20 jobs are
  // split between them and none runs twice.
  auto other = std::async(std::launch::async, [&] { return project.Build("other"); });
  const BuildReport report = project.Build();
  // get() waits for the other build, so its output is complete before the snapshots are compared.
  EXPECT_EQ(report.jobsRun + other.get().jobsRun, kSources);
  EXPECT_EQ(Snapshot(project.Layout()), Snapshot(project.Layout("other")));
}

TEST(ContentBuild, DeliveryFollowsDependenciesIntoTheCatalogueAndTheShippedList) {
  const ContentProject project;
  project.Write("content/title/page.steps", "need logo\nraw raw/se");
  // Only the page is listed. The logo has to follow because the page needs it, and raw/se because
  // the page's job emits it.
  project.Write("content/title/_delivery.txt", "page.* shipped initial");
  project.Write("content/logo.txt", "logo");
  project.Write("content/later.txt", "later");
  ASSERT_THAT(project.Build().errors, IsEmpty());
  const ContentLayout layout = project.Layout();

  const auto shipped = FromJson<AssetBundleStreamingIncludedData>(
      FileUtil::LoadFromCompressedFile(layout.ShippedAssets() / "streamingAssetList.json"));
  EXPECT_THAT(shipped.data,
              UnorderedElementsAre(AssetBundleNameToHash("title/page"),
                                   AssetBundleNameToHash("logo"), AssetBundleNameToHash("raw/se"),
                                   AssetBundleNameToHash("assetbundlemanifest")));

  const auto catalog = FromJson<AssetBundleDataList>(
      FileUtil::LoadFromCompressedFile(layout.ServedAssets() / "catalog.bytes"));
  EXPECT_EQ(catalog.data.size(), 5u);
  // The expected location is 1 for the page and what came along with it. The manifest has 0
  // although it is in the shipped list.
  for (const auto& [name, location] : std::map<std::string, int>{{"title/page", 1},
                                                                 {"logo", 1},
                                                                 {"raw/se", 1},
                                                                 {"later", 0},
                                                                 {"assetbundlemanifest", 0}}) {
    const auto row = std::ranges::find(catalog.data, AssetBundleNameToHash(name),
                                       &AssetBundleData::assetBundleName);
    ASSERT_NE(row, catalog.data.end()) << name;
    Bytes stored = ReadFile(layout.ServedAssets() / row->assetBundleName);
    // The row's hash and size describe a bundle after ScrambleBundle has been applied to the
    // served file, whereas a raw file is measured just as it is served.
    if (name != "raw/se") ScrambleBundle(name, stored);
    EXPECT_EQ(row->fileContentHash, CryptoUtil::Sha1(stored)) << name;
    EXPECT_EQ(row->fileSize, std::ssize(stored)) << name;
    EXPECT_EQ(row->location, location) << name;
  }
  EXPECT_THAT(
      project.Load<AssetBundleManifest>("assetbundlemanifest")->GetAllDependencies("title/page"),
      ElementsAre("logo"));
}

TEST(ContentBuild, ErrorsNameTheirFileAndLine) {
  const struct {
    std::string file, text, error;
  } cases[] = {
      {"a.steps", "\nneed nowhere", "content/a.steps:2: there is no bundle nowhere"},
      {"a.steps", "need b#c", "content/a.steps:1: b holds no \"c\""},
      {"a.steps", "read content/_x", "content/a.steps:1: content/_x does not exist"},
      {"a.steps", "raw ../up", "content/a.steps:1: \"../up\" cannot name a bundle or file"},
      {"b.csv", "", "content/b.csv:1: b is already made from content/b.txt"},
      {"_delivery.txt", "\nc.txt shipped",
       "content/_delivery.txt:2: nothing is built from content/c.txt"},
  };
  for (const auto& [file, text, error] : cases) {
    const ContentProject project;
    project.Write("content/b.txt", "");
    project.Write("content/" + file, text);
    // Exactly one error may come out, so a fault must not cause others in its wake.
    EXPECT_THAT(project.Build().errors, ElementsAre(error));
  }
}

TEST(ContentBuild, LeavesAForeignFolderAlone) {
  const ContentProject project;
  project.Write("output/letter.txt", "dear");
  // The output folder holds a file that no build has made. The build throws instead of listing an
  // error, and the file stays.
  EXPECT_THROW(project.Build(), std::runtime_error);
  EXPECT_TRUE(FileExists(project.Layout().root / "letter.txt"));
}

}  // namespace
}  // namespace ostrel::content
