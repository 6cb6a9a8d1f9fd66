// The monthly chart as a new player first meets it.
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/api/endpoints/quest_endpoints.h"
#include "data/master/music_tables.h"
#include "data/stores/temp_data.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "music/ranking/music_ranking_view_controller.h"
#include "tests/fixtures/game_test.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using testing::ElementsAreArray;

class MusicRankingTest : public GameTest {
 protected:
  struct Row {
    std::string first;
    std::string second;
    bool IsRevealed() const { return first == second; }
  };

  // The titles of each row's two songs, from the first place.
  static std::vector<Row> Rows() {
    const Node& view = Scene::Find<MusicRankingViewController>()->GetNode();
    const auto title = [&](const std::string& name) {
      return view.Find(name)->GetComponentsInChildren<BaseRichText>().at(0)->GetText();
    };
    std::vector<Row> rows;
    for (int place = 1; place <= std::ssize(Chart()); ++place) {
      rows.push_back({title(fmt::format("first{}", place)), title(fmt::format("second{}", place))});
    }
    return rows;
  }

  static std::vector<std::string> Chart() {
    std::vector<std::string> titles;
    for (const auto& place : TempData::questRankingInfoResponse->oricon_ranking) {
      titles.push_back(MasterDataAccessor::music.Get(place.musicId)->name);
    }
    return titles;
  }
};

// A waiting row keeps the two songs drawn for it when the view opened, two different ones, until
// its place is told; a reveal draws nothing again for the rows that still wait.
TEST_F(MusicRankingTest, AWaitingRowKeepsTheSongsDrawnForItAtTheOpening) {
  Play("include tests/journeys/common/music_list_again.steps\nwait open musicranking");
  const std::vector<Row> drawn = Rows();
  for (const Row& row : drawn) ASSERT_FALSE(row.IsRevealed());
  for (int frame = 0; frame < 6 * 60; ++frame) {
    const std::vector<Row> rows = Rows();
    for (std::size_t place = 0; place < rows.size(); ++place) {
      if (rows[place].IsRevealed()) continue;
      EXPECT_EQ(rows[place].first, drawn[place].first)
          << "place " << place + 1 << " frame " << frame;
      EXPECT_EQ(rows[place].second, drawn[place].second) << "place " << place + 1;
    }
    Play("wait frames 1");
  }
  std::vector<std::string> shown;
  for (const Row& row : Rows()) shown.push_back(row.first);
  EXPECT_THAT(shown, ElementsAreArray(Chart()));
}

// The player reads one order only, the chart's: until its place is told, a row keeps its songs on
// the move, and a told row rests on its own song alone.
TEST_F(MusicRankingTest, OnlyTheChartsSongsRestInTheirPlaces) {
  Play("include tests/journeys/common/music_list_again.steps\nwait open musicranking");
  const Node& view = Scene::Find<MusicRankingViewController>()->GetNode();
  const auto line = [&](const char* which, int place) -> const Node& {
    return *view.Find(fmt::format("{}{}", which, place));
  };
  const auto places = [&] {
    std::vector<Vec2> at;
    for (int place = 1; place <= std::ssize(Chart()); ++place) {
      at.push_back(line("first", place).AnchoredPosition());
      at.push_back(line("second", place).AnchoredPosition());
    }
    return at;
  };
  constexpr int kFramesApart = 5;
  for (int frame = 0; frame < 6 * 60; frame += kFramesApart) {
    const std::vector<Row> rows = Rows();
    const std::vector<Vec2> before = places();
    Play(fmt::format("wait frames {}", kFramesApart));
    const std::vector<Vec2> after = places();
    for (int place = 1; place <= std::ssize(rows); ++place) {
      if (rows[place - 1].IsRevealed() && Rows()[place - 1].IsRevealed()) continue;
      const int first = 2 * (place - 1);
      EXPECT_TRUE(before[first] != after[first] || before[first + 1] != after[first + 1])
          << "place " << place << " holds its songs still at frame " << frame;
    }
  }
  for (int place = 1; place <= std::ssize(Chart()); ++place) {
    EXPECT_EQ(line("first", place).AnchoredPosition(), Vec2{}) << "place " << place;
    EXPECT_EQ(CanvasGroup::AlphaOf(line("first", place)), 1) << "place " << place;
    EXPECT_FALSE(line("second", place).ActiveSelf()) << "place " << place;
  }
  std::vector<std::string> shown;
  for (const Row& row : Rows()) shown.push_back(row.first);
  EXPECT_THAT(shown, ElementsAreArray(Chart()));
}

}  // namespace
}  // namespace ostrel
