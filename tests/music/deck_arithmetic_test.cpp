// The numbers and texts of the deck pages, the chart and the score missions.
#include <gmock/gmock.h>

#include "data/master/song_score_data.h"
#include "music/deck/score_meter.h"
#include "music/prepare/live_preparation.h"
#include "music/ranking/music_ranking_view_controller.h"
#include "music/score_mission/score_mission_cell.h"
#include "tests/fixtures/master_data.h"

namespace ostrel {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr RankScores kRanks = {125'000, 250'000, 500'000, 750'000, 1'000'000};

// Half from status, a quarter from the skill, and an eighth from each bonus.
DeckUtil::DeckScoreData Power() {
  return {.status = {.total = 65'536},
          .skill = {.total = 32'768},
          .artistRankBonus = {.total = 16'384},
          .achievementBonus = {.total = 16'384},
          .total = {.total = 131'072}};
}

TEST(ScoreMeter, SharesOutAnEstimateWhoseProductsExceedAnInt) {
  const ScoreMeter meter = MeasureScore(500'000, Power(), kRanks);
  EXPECT_THAT(meter.gauges, ElementsAre(0.25f, 0.375f, 0.4375f, 0.5f));
  EXPECT_THAT(meter.markers, ElementsAre(0.125f, 0.25f, 0.5f, 0.75f));
  EXPECT_FALSE(meter.reachesSs);
}

TEST(ScoreMeter, IsFullFromRankSs) {
  EXPECT_TRUE(MeasureScore(1'000'000, Power(), kRanks).reachesSs);
  const ScoreMeter meter = MeasureScore(1'500'000, Power(), kRanks);
  EXPECT_THAT(meter.gauges, ElementsAre(0.75f, 1, 1, 1));
  EXPECT_TRUE(meter.reachesSs);
}

TEST(ScoreMeter, IsEmptyWithoutADeckOrAScale) {
  for (const ScoreMeter& meter :
       {MeasureScore(500'000, {}, kRanks), MeasureScore(500'000, Power(), {})}) {
    EXPECT_THAT(meter.gauges, Each(0));
    EXPECT_FALSE(meter.reachesSs);
  }
}

// Every note at the Good row's coefficient, truncated in single precision; neither the combo's
// steps, nor chance time, nor the bonus count, and an unknown kind of note scores nothing.
TEST(EstimateScore, ReckonsEachKnownNoteAtTheGoodRow) {
  LoadMasterTables({
      {"/ingame/notes/judge", R"([{"id":1,"scoreCoefficient":1},{"id":3,"scoreCoefficient":0.7}])"},
      {"/ingame/notes/type", R"([{"id":1,"scoreCoefficient":1},{"id":2,"scoreCoefficient":0.25}])"},
      {"/ingame/combo/combo", R"([{"id":1,"comboFrom":0,"comboTo":99,"scoreCoefficient":1.5}])"},
  });
  SongScoreData chart;
  chart.ScoreDataList = {{.time = 1, .notesType = 1},
                         {.time = 2, .notesType = 2, .isChorusStart = true},
                         {.time = 3, .notesType = 2},
                         {.time = 4, .notesType = 9}};
  // In double precision the first note would give 62.
  EXPECT_EQ(EstimateScore(90, chart), 63 + 15 + 15);
}

TEST(RankingPeriodText, EndsOnTheLastDayOfTheMonth) {
  EXPECT_EQ(RankingPeriodText(2028, 2), "2028/2/1 〜 2028/2/29");
  EXPECT_EQ(RankingPeriodText(2026, 12), "2026/12/1 〜 2026/12/31");
}

TEST(ScoreMissionText, NamesASongOnlyWhenTheMissionHasOne) {
  LoadMasterTables(
      {{"/score/mission/type", R"([{"id":3,"content":"[musicId]で[score]、[score]"}])"},
       {"/music", R"([{"id":1001,"name":"ベル"}])"}});
  DTOScoreMissionDetail mission;
  mission.scoreMissionTypeId = 3;
  mission.score = 50000;
  EXPECT_EQ(ScoreMissionText(mission), "[musicId]で50000、50000");
  mission.musicId = 1001;
  EXPECT_EQ(ScoreMissionText(mission), "ベルで50000、50000");
}

}  // namespace
}  // namespace ostrel
