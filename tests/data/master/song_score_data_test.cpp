/*
 * Decodes a two-note chart from JSON and checks the lane limits applied while decoding: 0 and 6
 * pass, and a lane beyond either end throws an AssetError naming chart, note and lane.
 */
#include "data/master/song_score_data.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace ostrel {
namespace {

// The chart refers to no other asset, so a resolver that finds nothing will do.
class NoDependencies : public AssetResolver {
  AssetPtr<Asset> Resolve(std::string_view, const AssetKind&) const override { return nullptr; }
};

AssetPtr<SongScoreData> Read(int lane) {
  // Doubled braces are literal to fmt; the single pair left takes the second note's lane.
  const std::string text = fmt::format(
      R"({{"ScoreDataList":[{{"id":1,"time":2,"lineId":3}},{{"id":2,"time":3,"lineId":{}}}]}})",
      lane);
  const NoDependencies none;
  return SongScoreData::Decode(
      {.name = "10012_asset", .bytes = AsBytes(text), .dependencies = none});
}

TEST(SongScoreDataTest, AChartWithANoteOutsideTheLanesIsRefusedWhenItIsRead) {
  for (const int lane : {0, 6}) EXPECT_EQ(Read(lane)->ScoreDataList.at(1).lineId, lane);
  for (const int lane : {-1, 7, 12}) {
    EXPECT_THAT([&] { Read(lane); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(
                    fmt::format("The chart 10012_asset puts note 2 in lane {}", lane))));
  }
}

}  // namespace
}  // namespace ostrel
