/*
 * Checks that loading a chart from a bundle that holds none throws an AssetError whose message
 * names the bundle.
 */
#include "live/song_score_loader.h"

#include "tests/service/resources/resource_test.h"

namespace ostrel {
namespace {

using ChartLoader = ResourceTest;

TEST_F(ChartLoader, ABundleWithoutItsChartIsAnErrorThatNamesIt) {
  EXPECT_THAT([&] { Await(SongScoreLoader::LoadAssetFromAssetBundlePath("a")); },
              testing::ThrowsMessage<AssetError>(testing::HasSubstr("a holds no chart")));
}

}  // namespace
}  // namespace ostrel
