/*
 * Checks the rules that a live is judged and scored by, calling them directly with no live
 * running. The fixture gives each test small master tables, from which the windows, coefficients
 * and rank thresholds are taken. Some inputs are not arguments: the scoring tests first write
 * shared counts such as _combo and _perfectCount, and the function under test reads them.
 */
#include <gmock/gmock.h>

#include "data/master/music_tables.h"
#include "live/controller/solo_times.h"
#include "live/lanes/equally_spaced.h"
#include "live/music_game_util.h"
#include "tests/fixtures/master_data.h"

namespace ostrel {
namespace {

using namespace MusicGameUtil;
using testing::ElementsAre;

class LiveRules : public testing::Test {
 protected:
  LiveRules() {
    // The numbers are picked to tell rules apart. Both combo rows name 20, and the later one has
    // the smaller coefficient. The combo ranks (type 1) fall from 4 to 2 as their thresholds rise.
    LoadMasterTables({
        {"/ingame/notes/judge",
         R"([{"id":1,"normalTime":0.05,"flickTime":0.07,"scoreCoefficient":1},
             {"id":2,"normalTime":0.083,"flickTime":0.1,"scoreCoefficient":0.7},
             {"id":3,"normalTime":0.108,"flickTime":0.12,"scoreCoefficient":0.5},
             {"id":4,"normalTime":0.125,"flickTime":0.15,"scoreCoefficient":0.2}])"},
        {"/ingame/notes/type",
         R"([{"id":0,"scoreCoefficient":1},{"id":9,"scoreCoefficient":0.1}])"},
        {"/ingame/combo/combo", R"([{"id":1,"comboFrom":10,"comboTo":20,"scoreCoefficient":1.2},
                                    {"id":2,"comboFrom":20,"comboTo":30,"scoreCoefficient":1.05}])"},
        {"/music/detail/1/challenge",
         R"([{"id":1,"difficult":1,"type":2,"from":100},{"id":2,"difficult":1,"type":2,"from":200},
             {"id":3,"difficult":1,"type":2,"from":300},{"id":4,"difficult":1,"type":2,"from":400},
             {"id":5,"difficult":1,"type":2,"from":500},
             {"id":6,"difficult":1,"type":1,"rank":4,"from":10},
             {"id":7,"difficult":1,"type":1,"rank":2,"from":20}])"},
    });
    StatusInitialize();
  }
};

TEST_F(LiveRules, AWindowEndsJustBeforeItsBound) {
  const std::pair<NotesType, std::array<float, 4>> windows[] = {
      {NotesType::LongEnd, {0.05f, 0.083f, 0.108f, 0.125f}},
      {NotesType::LeftFlick, {0.07f, 0.1f, 0.12f, 0.15f}}};
  for (const auto& [kind, bounds] : windows) {
    for (int i = 0; i < 4; ++i) {
      // nextafter gives the largest float below the bound. A long's end at exactly 0.05 is already
      // judge 1, and a time at the fourth bound is past them all, which gives Max.
      EXPECT_EQ(JudgeByTime(std::nextafter(bounds[i], 0.0f), kind), JudgeType{i});
      EXPECT_EQ(JudgeByTime(bounds[i], kind), i < 3 ? JudgeType{i + 1} : JudgeType::Max);
    }
  }
}

TEST_F(LiveRules, ScoresInSinglePrecision) {
  const auto score = [](int combo, int base, JudgeType judge, NotesType kind, bool isChance,
                        float skill) {
    // ScoreCalculation takes the combo from here, so it has to be set before the call.
    _combo = combo;
    return ScoreCalculation(base, judge, kind, isChance, skill);
  };
  // At 20 the first row still counts: 1000 * 1.2, then 10 percent for the skill, is 1320.
  EXPECT_EQ(score(20, 1000, JudgeType::Perfect, NotesType::Tap, false, 10), 1320);
  // Chance time multiplies by 1.1 and a skill of -50 halves: 1000 * 1.1 * 0.5.
  EXPECT_EQ(score(0, 1000, JudgeType::Perfect, NotesType::Tap, true, -50), 550);
  // The same factors multiplied in double precision give 699 and 1049.
  EXPECT_EQ(score(0, 1000, JudgeType::Great, NotesType::Tap, false, 0), 700);
  EXPECT_EQ(score(21, 1000, JudgeType::Perfect, NotesType::Tap, false, 0), 1050);
  // All the factors at once: 12345 * 0.7 * 0.1 * 1.05 * 1.1 * 1.25 is about 1247.6, and the
  // fraction is dropped.
  EXPECT_EQ(score(21, 12345, JudgeType::Great, NotesType::LongTiny, true, 25), 1247);
}

TEST_F(LiveRules, OnlyTheBestBonusRaisesTheFinalScore) {
  DTOMusicLevel level;
  level.fullComboBonus = 1.1f;
  level.perfectFullComboBonus = 1.25f;
  const auto finalScore = [&](int perfects, int combo, int notes) {
    _score = 1001;
    _perfectCount = perfects;
    _combo = combo;
    return FinalScore(level, notes);
  };
  // The bonuses do not multiply: 1001 * 1.25 is 1251.25, cut to 1251, without the 1.1 of the full
  // combo.
  EXPECT_EQ(finalScore(50, 50, 50), 1251);
  EXPECT_EQ(finalScore(49, 50, 50), 1101);
  EXPECT_EQ(finalScore(49, 49, 50), 1001);
  // Perfects alone earn nothing when the combo is not full, nor does a chart without notes, where
  // every count matches at zero.
  EXPECT_EQ(finalScore(50, 0, 50), 1001);
  EXPECT_EQ(finalScore(0, 0, 0), 1001);
}

TEST_F(LiveRules, TheVoltageTableFollowsTheChartsLength) {
  const auto table = [](int notes, int difficulty) {
    SongScoreData chart;
    chart.ScoreDataList.resize(notes);
    VoltageData data = GetVoltageData(difficulty, chart);
    return std::vector{data.clear, data.max, data.changeValue[JudgeType::Miss],
                       data.changeValue[JudgeType::Bad]};
  };
  EXPECT_THAT(table(400, 3), ElementsAre(10000, 20000, -500, -300));
  EXPECT_THAT(table(400, 2), ElementsAre(10000, 20000, -250, -150));
  // Clearing takes 25 a note, so 3 notes need 75, and the maximum is twice that. The losses here
  // come out one smaller than for 400 notes.
  EXPECT_THAT(table(3, 1), ElementsAre(75, 150, -249, -149));
  EXPECT_THAT(table(3, 4), ElementsAre(75, 150, -499, -299));
  EXPECT_THAT(table(0, 1), ElementsAre(0, 0, 0, 0));
}

TEST_F(LiveRules, BonusNotesArePlainTapsAndDrawnOnce) {
  const ScoreData records[] = {
      {.id = 1}, {.id = 2, .notesType = 1}, {.id = 3, .isChorusStart = true}, {.id = 4}, {.id = 5}};
  // Notes 2 and 3 are left out, by their type and by the chorus start. Gold takes two of the other
  // three, silver asks for five and gets the last, and bronze finds none.
  auto [gold, silver, bronze] = GetBonusList(records, 2, 5, 1);
  EXPECT_EQ(gold.size(), 2u);
  gold.insert(gold.end(), silver.begin(), silver.end());
  EXPECT_THAT(gold, testing::UnorderedElementsAre(1, 4, 5));
  EXPECT_TRUE(bronze.empty());
}

TEST_F(LiveRules, RanksBeginAtTheirThreshold) {
  EXPECT_EQ(GetScoreRank(1, 99, 1), ScoreRank::Non);
  EXPECT_EQ(GetScoreRank(1, 100, 1), ScoreRank::C);
  EXPECT_EQ(GetScoreRank(1, 499, 1), ScoreRank::S);
  EXPECT_EQ(GetScoreRank(1, 500, 1), ScoreRank::SS);
  // The combo is the last argument here, while GetScoreRank takes the score in the middle.
  EXPECT_EQ(GetComboRank(1, 1, 9), ScoreRank::Non);
  EXPECT_EQ(GetComboRank(1, 1, 20), ScoreRank::B) << "the last row reached, not the highest";
}

TEST_F(LiveRules, AFlickFailsOnlyAgainstTheNotesDirection) {
  EXPECT_EQ(FlickPosition({0.05f, -0.05f, 0}, {}, FLICK_RANGE), NotesType::Non);
  // The sideways move decides, even against a far larger upward one.
  EXPECT_EQ(FlickPosition({-0.06f, 5, 0}, {}, FLICK_RANGE), NotesType::LeftFlick);
  // The second direction comes back unless the two are opposite, when the first one does.
  EXPECT_EQ(FlickRangeType(NotesType::LeftFlick, NotesType::DownFlick), NotesType::DownFlick);
  EXPECT_EQ(FlickRangeType(NotesType::UpFlick, NotesType::RightFlick), NotesType::RightFlick);
  EXPECT_EQ(FlickRangeType(NotesType::UpFlick, NotesType::DownFlick), NotesType::UpFlick);
}

TEST_F(LiveRules, SplitsTheLanesEvenly) {
  const auto lanes = EquallySpaced::SplitEqually(12, 7);
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(lanes.centres.at(i), (i - 3) * 12.0 / 7, 1e-5);
  EXPECT_THAT(EquallySpaced::SplitEqually(12, 2).centres, ElementsAre(-3, 3));
  EXPECT_THAT(EquallySpaced::SplitEqually(12, 1).centres, ElementsAre(0));
}

TEST_F(LiveRules, ReadsSoloTimes) {
  using namespace std::chrono_literals;
  // Starts stand before the bar and ends after it. 12:34 is 754 seconds, so a start at the very
  // time given counts as passed, while both ends are still to come.
  SoloTimes times = SoloTimes::Parse("12:34_15:00|13:00_15:30");
  times.DropPassed(754);
  EXPECT_THAT(times.starts, ElementsAre(15min));
  EXPECT_THAT(times.ends, ElementsAre(13min, 15min + 30s));
}

}  // namespace
}  // namespace ostrel
