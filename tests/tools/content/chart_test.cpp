/*
 * Checks the sample songs' charts against the master tables, and then the rules that refuse a bad
 * chart. The first test loads the sample tables and resolves the chart of each song and difficulty
 * from the content folder, so the content must have been built. The second spoils a good chart in
 * one way at a time and looks for the matching message.
 */
#include <set>

#include <gmock/gmock.h>

#include "data/master/music_tables.h"
#include "engine/asset/content_folder.h"
#include "tests/fixtures/master_data.h"
#include "tools/content/chart/chart_rules.h"

namespace ostrel::content {
namespace {

namespace Master = MasterDataAccessor;

// The last matching row gives the count, so this relies on the table's order and on at least one
// combo goal for the difficulty.
int FullComboGoal(int musicId, int difficult) {
  return Master::musicDetailChallenge.All(musicId)
      .Where([&](const DTOMusicDetailChallenge& goal) {
        return goal.difficult == difficult &&
               MusicChallengeType{goal.type} == MusicChallengeType::Combo;
      })
      .back()
      ->from;
}

void ExpectChanceTimeWithin(const std::vector<ScoreData>& notes, int musicId) {
  // One note must start the chorus, as the result of the search is used unchecked.
  const float start = std::ranges::find_if(notes, &ScoreData::isChorusStart)->time;
  for (const auto& version : Master::musicDetailVersion.All(musicId)) {
    EXPECT_GT(version->chorusEndTimes, start + 5);
    EXPECT_LT(version->chorusEndTimes, notes.back().time);
  }
}

TEST(ChartTest, TheSampleChartsAgreeWithTheirTablesAndUseEveryKindOfNote) {
  LoadSampleMasterData();
  const ContentFolder content;
  std::set<int> kinds;
  for (const auto& music : Master::music.All()) {
    std::size_t easier = 0;
    for (const auto& level : Master::musicDetailDifficult.All(music->id)) {
      const std::string path = SongScoreData::BundlePath(music->id, level->difficult);
      SCOPED_TRACE(path);
      const auto chart = content.Resolve<SongScoreData>(path);
      ASSERT_NE(chart, nullptr);
      const std::vector<ScoreData>& notes = chart->ScoreDataList;
      EXPECT_EQ(FullComboGoal(music->id, level->difficult), std::ssize(notes));
      // exchange hands back the count of the level before, so each chart needs more notes than the
      // previous one, and a song's first chart more than none.
      EXPECT_GT(notes.size(), std::exchange(easier, notes.size()));
      ExpectChanceTimeWithin(notes, music->id);
      for (const ScoreData& note : notes) kinds.insert(note.notesType);
    }
  }
  EXPECT_EQ(kinds.size(), 10);
  EXPECT_NE(content.Resolve<SongScoreData>(SongScoreData::BundlePath(1001, 0)), nullptr);
}

TEST(ChartTest, AChartThatCannotBePlayedIsRefused) {
  // Notes 1 and 4 are the two ends of a long note, from 5 to 7. Notes 1 and 2 are struck together.
  const std::vector<ScoreData> playable = {
      {.id = 1, .time = 5, .lineId = 0, .notesType = 6, .longId = 1, .multiId = 1},
      {.id = 2, .time = 5, .lineId = 6, .multiId = 1, .isChorusStart = true},
      {.id = 3, .time = 6, .lineId = 4},
      {.id = 4, .time = 7, .lineId = 2, .notesType = 8, .longId = 1, .longFlickType = 1},
  };
  // The unspoilt chart has to pass, or the refusals below would prove nothing.
  CheckChart(playable, 8);

  using Notes = std::vector<ScoreData>;
  // Each edit breaks one rule. Without its last note, the long note has no end. At 6, lane 1 lies
  // in the way of the long note that goes from lane 0 to lane 2. The last edit puts a third note
  // at 5, where two are struck already.
  const std::pair<const char*, void (*)(Notes&)> faults[] = {
      {"too early", [](Notes& notes) { notes[0].time = 4.5f; }},
      {"too near the end", [](Notes& notes) { notes[3].time = 7.5f; }},
      {"never ends", [](Notes& notes) { notes.pop_back(); }},
      {"lane is in use", [](Notes& notes) { notes[2].lineId = 1; }},
      {"multi id", [](Notes& notes) { notes[2].multiId = 1; }},
      {"third thumb",
       [](Notes& notes) { notes[2] = {.id = 3, .time = 5, .lineId = 4, .multiId = 1}; }},
  };
  for (const auto& [message, spoil] : faults) {
    Notes notes = playable;
    spoil(notes);
    EXPECT_THAT([&] { CheckChart(notes, 8); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace ostrel::content
