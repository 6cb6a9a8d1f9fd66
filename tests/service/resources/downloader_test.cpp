/*
 * Downloads four small bundles from a test server that is told to fail in chosen ways, and checks
 * what is reported and what a retry does. A download that meets an error stays pending: it goes on
 * when Retry is called, and throws Cancelled when it is cancelled. So most tests start a task,
 * step until an error shows, look at the state in between, and then let it finish. The events and
 * errors they compare come from the delegates that ResourceTest sets.
 */
#include <functional>
#include <limits>

#include "engine/json/json.h"
#include "engine/os/file_fault.h"
#include "engine/os/files.h"
#include "service/core/gzip_util.h"
#include "service/resources/asset_bundle_downloader.h"
#include "service/resources/download_folder.h"
#include "service/resources/download_info_data.h"
#include "tests/service/resources/resource_test.h"

namespace ostrel {
namespace {

using server::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

const std::vector<std::string> kNames = {"a", "b", "c", "d"};

class DownloaderTest : public ResourceTest {
 protected:
  // The loaded bundles go first, then the record of each as downloaded. The lists are cleared
  // last, so that nothing these steps report is counted in the next round.
  void ForgetDownloads() {
    Await(AppliResourceManager::UnloadAssetBundle(false, true));
    for (const std::string& name : kNames) {
      Await(AssetBundleDownloader::RevertDownloadMap(Stored(name)));
    }
    _events.clear();
    _errors.clear();
    _serverFaults.clear();
  }

  // A bundle's text is its own name, so content stored under the wrong name shows up here.
  void ExpectEveryHashRight() {
    for (const std::string& name : kNames) EXPECT_EQ(Await(LoadText(name))->Text(), name);
  }
};

// A file longer than its catalogue entry is a failed transfer too. An error status, a redirect that
// no transfer follows, or more bytes than the catalogue says, is the server's; a connection that
// fails is not.
TEST_F(DownloaderTest, AFailureAtAnyFileIsReportedOnceAndARetryFinishes) {
  const std::pair<Fault, bool> faults[] = {{Fault::Cut(), false},
                                           {Fault::Stall(), false},
                                           {Fault::HttpStatus(403), true},
                                           {Fault::Redirect("file:///etc/hostname"), true},
                                           {Fault::Answer(std::string(100'000, 'x')), true}};
  for (const auto& [fault, isServerFault] : faults) {
    for (const std::string& name : kNames) {
      SCOPED_TRACE(testing::Message() << name << " " << static_cast<int>(fault.kind));
      ForgetDownloads();
      Server().Inject(Stored(name), fault);
      const Task<bool> download = Download(kNames);
      StepUntil([&] { return !_errors.empty(); });
      // Some more steps, in which a second report of the same error would arrive or the task would
      // end without its retry.
      Step(5);
      EXPECT_FALSE(download.IsDone());
      EXPECT_FALSE(AppliResourceManager::IsFileDownloaded(name));

      AppliResourceManager::Retry();
      EXPECT_TRUE(Await(download));
      EXPECT_THAT(_errors, ElementsAre(ErrorType::DOWNLOAD_ERROR));
      EXPECT_THAT(_serverFaults, ElementsAre(isServerFault));
      EXPECT_THAT(_events, ElementsAre(Event::DOWNLOAD_START, Event::DOWNLOAD_ERROR,
                                       Event::DOWNLOAD_RETRY, Event::DOWNLOAD_END));
      EXPECT_TRUE(AppliResourceManager::IsDownloadFinished());
      ExpectEveryHashRight();
    }
  }
}

// A catalogue entry that lists a bundle at the most bytes that it can say, as a new version, still
// leaves the bundle the game's own limit: a longer answer is cut there, and nothing of it stays.
TEST_F(DownloaderTest, ABundleIsBoundedByTheGamesLimitWhateverItsCatalogueEntrySays) {
  const Bytes served = ReadFile(Layout().ServedAssets() / kCatalogFileName);
  auto catalogue = FromJson<AssetBundleDataList>(AsText(GZipUtil::Decompress(served, 1 << 20)));
  for (AssetBundleData& entry : catalogue.data) {
    if (entry.assetBundleName != Stored("a")) continue;
    // The largest int, 2147483647, takes the entry's size out of play as a bound, and a hash of
    // forty zeros differs from the old one, which makes the entry a new version.
    entry.fileSize = std::numeric_limits<int>::max();
    entry.fileContentHash = std::string(40, '0');
  }
  Server().Inject(
      std::string(kCatalogFileName),
      Fault::Answer(std::string(AsText(GZipUtil::Compress(AsBytes(ToJson(catalogue)))))));
  ForgetDownloads();
  // Fetches the altered catalogue and brings the rows into line with it, so it has to come after
  // the injection.
  Prepare();

  Server().Inject(Stored("a"),
                  Fault::Answer(std::string(DownloadInfoData::kBundleSizeLimit + 1, 'x')));
  const Task<bool> download = Download({"a"});
  StepUntil([&] { return !_errors.empty(); });
  EXPECT_THAT(_errors, ElementsAre(ErrorType::DOWNLOAD_ERROR));
  EXPECT_FALSE(AppliResourceManager::IsFileDownloaded("a"));
  EXPECT_FALSE(FileExists(DownloadedFilePath(Stored("a"))));

  AppliResourceManager::Retry();
  // Just the transfer is awaited. A load would go on to compare the bundle with the forty zeros
  // and fail.
  EXPECT_TRUE(Await(download));
  EXPECT_TRUE(AppliResourceManager::IsFileDownloaded("a"));
}

TEST_F(DownloaderTest, TheRetryOfAQuietDownloadIsAnnouncedOnce) {
  _events.clear();
  Server().Inject(Stored("a"), Fault::Cut());
  const auto load = AppliResourceManager::LoadAssetAsync<TextAsset>("a", false);
  StepUntil([&] { return !_errors.empty(); });
  // Elsewhere a Download announces a start. This one joins while the error of the quiet load still
  // waits for its retry, and must add no start of its own.
  const Task<bool> later = Download({"b"});
  Step(5);
  AppliResourceManager::Retry();
  Await(load);
  Await(later);
  // A second beginning would hold the indicator, and with it every touch, for good.
  EXPECT_THAT(_events,
              ElementsAre(Event::DOWNLOAD_ERROR, Event::DOWNLOAD_RETRY, Event::DOWNLOAD_END));
}

TEST_F(DownloaderTest, ADiskOrCacheFailureIsAFailedTransfer) {
  for (int operation = 1;; ++operation) {
    SCOPED_TRACE(operation);
    ForgetDownloads();
    // Strikes a single operation, unlike kFromThenOn in the cache's test, so the retry can succeed
    // while the fault object still lives.
    const FileFault fault(operation);
    const Task<bool> download = Download(kNames);
    StepUntil([&] { return download.IsDone() || !_errors.empty(); });
    // The download was through before the count reached the fault, so there is no later operation
    // left to try.
    if (!fault.HasFired()) break;

    StepUntil([&] { return !_errors.empty(); });
    AppliResourceManager::Retry();
    EXPECT_TRUE(Await(download));
    EXPECT_TRUE(AppliResourceManager::IsDownloadFinished());
    ExpectEveryHashRight();
  }
  // The server's reads count among the operations, and it reports those that failed.
  EXPECT_THAT(TakeReports(), testing::Each(testing::HasSubstr("/served/")));
}

// Whatever keeps a downloaded file from being read, it goes, and the next load fetches it again.
// One longer than its catalogue entry is not even read.
TEST_F(DownloaderTest, AFileThatCannotBeReadIsFetchedAgain) {
  const std::filesystem::path file = DownloadedFilePath(Stored("a"));
  const std::function<void()> damages[] = {
      [&] { std::filesystem::resize_file(file, std::filesystem::file_size(file) + 1); },
      [&] {
        RemoveFile(file);
        // A folder that is not empty, which the plain removal of a file cannot take away.
        CreateFolders(file / "inside");
      },
  };
  for (const auto& damage : damages) {
    ForgetDownloads();
    ExpectEveryHashRight();
    // Takes the bundle out of memory, or the load would be answered from there and the damaged
    // file not looked at.
    Await(AppliResourceManager::UnloadAssetBundle(false, true));
    damage();
    _errors.clear();
    EXPECT_THROW(Await(LoadText("a")), FileError);
    EXPECT_THAT(_errors, ElementsAre(ErrorType::FILE_NOT_FOUND));
    EXPECT_FALSE(FileExists(file) || FolderExists(file));

    const std::size_t transfers = Transfers("a");
    EXPECT_EQ(Await(LoadText("a"))->Text(), "a");
    EXPECT_EQ(Transfers("a"), transfers + 1);
  }
}

TEST_F(DownloaderTest, AnErrorHoldsBackTheRestAndARetryLeavesRunningTransfersAlone) {
  Server().Inject(Stored("a"), Fault::HttpStatus(500));
  Server().Inject(Stored("b"), Fault::Delay(3));
  // SetUp allows two transfers at once, so "a" and "b" run first. The failure of "a" frees a
  // place, and "c" must not take it before the retry.
  const Task<bool> download = Download(kNames);
  StepSeconds(1);
  EXPECT_EQ(Transfers("c"), 0u);

  AppliResourceManager::Retry();
  EXPECT_TRUE(Await(download, /*seconds=*/4));
  // What the slow file had received is not thrown away.
  EXPECT_EQ(Transfers("b"), 1u);
  // The failed request and the retry.
  EXPECT_EQ(Transfers("a"), 2u);
  EXPECT_THAT(_errors, ElementsAre(ErrorType::DOWNLOAD_ERROR));
  ExpectEveryHashRight();
}

TEST_F(DownloaderTest, ATransferServesAllWhoWaitAndEndsWithTheLast) {
  Server().Inject(Stored("a"), Fault::Delay(1));
  Server().Inject(Stored("b"), Fault::Stall());
  const CancellationSource leaving;
  const Task<bool> first = Download({"a", "b"}, leaving.Token());
  const Task<bool> second = Download({"a"});
  Step(10);
  // A reference, so the checks further down read the live values.
  const auto& progress = AppliResourceManager::GetAssetBundleDownloadProcessInfo();
  EXPECT_EQ(progress.totalCount, 2);
  EXPECT_GT(progress.downloadedSize, 0);

  // Ends the wait for "b", which nobody else wants, while "a" goes on for the second caller: the
  // count falls from 2 to 1.
  leaving.Cancel();
  EXPECT_THROW(Await(first), Cancelled);
  EXPECT_EQ(progress.totalCount, 1);
  EXPECT_LT(progress.downloadedSize, progress.totalSize);

  EXPECT_TRUE(Await(second));
  EXPECT_EQ(Transfers("a"), 1u);
  EXPECT_FALSE(AppliResourceManager::IsFileDownloaded("b"));
  EXPECT_EQ(progress.totalSize, 0);
  EXPECT_THAT(_events, ElementsAre(Event::DOWNLOAD_START, Event::DOWNLOAD_END));
}

TEST_F(DownloaderTest, CancellingEndsEveryWaitAndLeavesTheNextDownloadAlone) {
  Server().Inject(Stored("a"), Fault::Cut());
  Server().Inject(Stored("b"), Fault::Stall());
  const Task<bool> cancelled = Download(kNames);
  StepUntil([&] { return !_errors.empty(); });
  AppliResourceManager::CancelDownload();
  EXPECT_TRUE(AppliResourceManager::IsDownloadFinished());
  _errors.clear();

  // New loads of the same names must work before the cancelled task has even been awaited.
  ExpectEveryHashRight();
  EXPECT_THROW(Await(cancelled), Cancelled);
  EXPECT_THAT(_errors, IsEmpty());
}

}  // namespace
}  // namespace ostrel
