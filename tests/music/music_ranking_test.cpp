// The monthly chart as a new player first meets it.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/api/endpoints/quest_endpoints.h"
#include "data/master/music_tables.h"
#include "data/stores/temp_data.h"
#include "engine/scene/scene.h"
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

// Every song of the catalogue is ranked here, so a waiting row could otherwise only repeat one.
TEST_F(MusicRankingTest, AWaitingRowNeverShowsARevealedSong) {
  Play("include tests/journeys/common/music_list_again.steps\nwait open musicranking");
  ASSERT_EQ(Chart().size(), MasterDataAccessor::music.All().size());
  for (int frame = 0; frame < 6 * 60; ++frame) {
    const std::vector<Row> rows = Rows();
    std::vector<std::string> revealed;
    for (const Row& row : rows) {
      if (row.IsRevealed()) revealed.push_back(row.first);
    }
    for (const Row& row : rows) {
      if (row.IsRevealed()) continue;
      EXPECT_THAT(revealed, testing::Not(testing::Contains(row.first))) << "frame " << frame;
      EXPECT_THAT(revealed, testing::Not(testing::Contains(row.second))) << "frame " << frame;
    }
    Play("wait frames 1");
  }
  std::vector<std::string> shown;
  for (const Row& row : Rows()) shown.push_back(row.first);
  EXPECT_THAT(shown, ElementsAreArray(Chart()));
}

}  // namespace
}  // namespace ostrel
