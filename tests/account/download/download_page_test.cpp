#include <fmt/format.h>

#include "account/download/download_scheduler.h"
#include "data/master/music_tables.h"
#include "service/core/crypto_util.h"
#include "shell/appli_initial_status_manager.h"
#include "tests/shell/page/sample_pages.h"
#include "tools/drive/sight.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using DownloadPage = SamplePagesTest;

// The sound of the first song, which no install has before it is asked for.
std::string FirstSongFile() {
  const int music = MasterDataAccessor::music.All().front()->id;
  const int version = MasterDataAccessor::musicDetailVersion.All(music).front()->id;
  return CryptoUtil::AssetBundleNameToHash(fmt::format("raw/audio/music/music_{}_acb", version));
}

TEST_F(DownloadPage, MovesOnToItsNextPageWhenNothingIsMissing) {
  OpenPage<DownloadScheduler>([](DownloadSceneContext& context) {
    context.nextScheduler = Page("a");
    context.isUnload = true;
  });
  StepUntil([] { return ShownPage() == "a"; });
  Settle();
  EXPECT_FALSE(AppliInitialStatusManager::instance().isDownloadingView);
}

// The downloader zeroes its counters with the last file, so the page must hear of the end from the
// download itself, and leave only once.
TEST_F(DownloadPage, LeavesOnceItsOneFileHasArrived) {
  TakeEvents();
  OpenPage<DownloadScheduler>([](DownloadSceneContext& context) {
    context.downloadList = {FirstSongFile()};
    context.nextScheduler = Page("a");
  });
  StepUntil([] { return ShownPage() == "misc/prefabs/page/download/download_content_prefab"; });
  EXPECT_TRUE(drive::IsTextVisible("0.00%"));
  EXPECT_TRUE(drive::IsTextPartVisible("(0 B / "));
  StepUntil([] { return ShownPage() == "a"; });
  Settle();
  EXPECT_THAT(TakeEvents(), ElementsAre("task a", "create a"));
}

// The page shows its own gauge and percentage, which the indicator of the page change that brought
// it would lie over.
TEST_F(DownloadPage, NoIndicatorLiesOverItsGauge) {
  OpenPage<DownloadScheduler>([](DownloadSceneContext& context) {
    context.downloadList = {FirstSongFile()};
    context.nextScheduler = Page("a");
  });
  int coveredFrames = 0;
  StepUntil([&] {
    if (ShownPage() == "misc/prefabs/page/download/download_content_prefab" &&
        drive::IsTextVisible("読み込み中")) {
      ++coveredFrames;
    }
    return ShownPage() == "a";
  });
  Settle();
  EXPECT_EQ(coveredFrames, 0);
}

}  // namespace
}  // namespace ostrel
