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

// Each note at Perfect with its own combo's step, truncated in single precision; chance time from
// its note until the chorus ends; an unknown kind of note scores nothing; then the bonus.
TEST(EstimateScore, ReckonsEachNoteAsTheLiveDoes) {
  LoadMasterTables({
      {"/ingame/notes/judge", R"([{"id":1,"scoreCoefficient":1},{"id":3,"scoreCoefficient":0.5}])"},
      {"/ingame/notes/type", R"([{"id":1,"scoreCoefficient":1},{"id":2,"scoreCoefficient":0.25}])"},
      {"/ingame/combo/combo", R"([{"id":1,"comboFrom":0,"comboTo":2,"scoreCoefficient":1},
                                  {"id":2,"comboFrom":3,"comboTo":99,"scoreCoefficient":1.1}])"},
      {"/music/level", R"([{"id":1,"perfectFullComboBonus":1.5}])"},
      {"/music/detail/1001/difficult", R"([{"id":1,"difficult":1,"level":1}])"},
      {"/music/detail/1001/version", R"([{"id":7,"chorusEndTimes":4}])"},
  });
  SongScoreData chart;
  chart.ScoreDataList = {{.time = 1, .notesType = 1},
                         {.time = 2, .notesType = 2},
                         {.time = 3, .notesType = 1, .isChorusStart = true},
                         {.time = 3.5, .notesType = 9},
                         {.time = 4, .notesType = 1}};
  // 90, 22 (22.5), 108 (1.1 x 1.1 x 90 = 108.9), nothing, 99 (1.1 x 90), and half as much again.
  EXPECT_EQ(EstimateScore(90, chart, 1001, 7, 1), static_cast<int>(1.5f * (90 + 22 + 108 + 99)));
}

TEST(RankingPeriodText, EndsOnTheLastDayOfTheMonth) {
  EXPECT_EQ(RankingPeriodText(2028, 2), "2028/02/01 〜 2028/02/29");
  EXPECT_EQ(RankingPeriodText(2026, 12), "2026/12/01 〜 2026/12/31");
}

TEST(ScoreMissionText, NamesASongOnlyWhenTheMissionHasOne) {
  LoadMasterTables(
      {{"/score/mission/type", R"([{"id":3,"content":"[musicId]で[score]、[score]"}])"},
       {"/music", R"([{"id":1001,"name":"ベル"}])"}});
  DTOScoreMissionDetail mission;
  mission.scoreMissionTypeId = 3;
  mission.score = 500;
  EXPECT_EQ(ScoreMissionText(mission), "[musicId]で500、500");
  mission.musicId = 1001;
  EXPECT_EQ(ScoreMissionText(mission), "ベルで500、500");
}

}  // namespace
}  // namespace ostrel
