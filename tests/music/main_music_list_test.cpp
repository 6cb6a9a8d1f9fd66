// The filters and the order of the main list.
#include "music/select/main_music_list.h"

#include <gmock/gmock.h>

#include "data/saves/local_save_quest.h"
#include "data/stores/quest_stores.h"
#include "data/stores/server_data.h"
#include "tests/fixtures/fresh_install.h"
#include "tests/fixtures/master_data.h"
#include "tests/fixtures/rows.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

using namespace AppliEnum;
using Songs = std::vector<int>;

// The constructor gives a new player three released songs and three play records, and ListedWith
// then asks for the easy list under one choice of filters. Each expected list follows from those
// rows and the sample master data, so a changed row can alter several expectations.
class MainMusicListTest : public EngineTest {
 protected:
  MainMusicListTest() {
    LoadSampleMasterData();
    ServerData::Reset();
    // Song 1004 has a favourite mark but no released version, so it passes the favourite filter
    // and still fails the one for released songs.
    ServerData::userMusicReleased->Merge(JsonRows{R"([
        {"id":"a","musicId":1001,"versions":"100120100","favorite":[1,2]},
        {"id":"b","musicId":1002,"versions":"100220100","favorite":[3]},
        {"id":"c","musicId":1004,"versions":"","favorite":[2]}])"});
    // The record of 1003 belongs to difficulty 2. On the easy list the song must count as
    // unplayed, despite its clear and its score of 7.
    ServerData::userMusic->Merge(JsonRows{R"([
        {"id":"a","musicId":1001,"difficult":1,"clearCount":1,"highScore":99999999,"maxCombo":1},
        {"id":"b","musicId":1002,"difficult":1,"clearCount":2,"highScore":5,"maxCombo":9999,
         "isPerfectFullCombo":true},
        {"id":"c","musicId":1003,"difficult":2,"clearCount":1,"highScore":7}])"});
  }

  // The songs on the easy list, by the last digit of their ids.
  static Songs ListedWith(const std::function<void(LocalSaveQuest&)>& choose) {
    // The save is one shared instance, so the filters of the previous call are cleared before the
    // new choice is made.
    LocalSaveQuest& save = LocalSaveQuest::Instance();
    save.ResetFilter();
    choose(save);
    Songs songs;
    for (const auto& chapter : MainMusicList::GetMusicListData(1)) {
      songs.push_back(chapter->musicId % 10);
    }
    return songs;
  }

 private:
  // As a member it is constructed before the constructor's body runs, so the rows above go into a
  // fresh install.
  FreshInstall _install;
};

TEST_F(MainMusicListTest, EachFilterKeepsItsSongsAndTheyCombine) {
  using enum MusicCategory;
  using enum PlayStatus;
  EXPECT_EQ(ListedWith([](auto&) {}), (Songs{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(ListedWith([](auto& s) { s.filterFavorite = {2}; }), (Songs{1, 4}));
  EXPECT_EQ(ListedWith([](auto& s) { s.filterAttribute = 2; }), (Songs{1, 2, 4, 5}));
  // An attribute that no song has empties the list; it is not treated as no filter.
  EXPECT_EQ(ListedWith([](auto& s) { s.filterAttribute = 9; }), Songs());
  EXPECT_EQ(ListedWith([](auto& s) { s.filterCategory = {COVER, MV}; }), (Songs{2, 5}));
  EXPECT_EQ(ListedWith([](auto& s) { s.filterCategory = {SOLO}; }), (Songs{4, 5, 6}));
  EXPECT_EQ(ListedWith([](auto& s) { s.filterPlayStatus = {NOT_CLEAR}; }), (Songs{3, 4, 5, 6}));
  // Song 1 alone has a high enough score to drop out. Songs without an easy record count as not
  // having reached the rank.
  EXPECT_EQ(ListedWith([](auto& s) { s.filterPlayStatus = {NOT_SCORE_SS}; }),
            (Songs{2, 3, 4, 5, 6}));
  EXPECT_EQ(ListedWith([](auto& s) { s.filterPlayStatus = {NOT_FULL_COMBO, NOT_PERFECT_COMBO}; }),
            (Songs{1, 3, 4, 5, 6}));
  EXPECT_EQ(ListedWith([](auto& s) { s.filterMember = {101, 112}; }), (Songs{1, 6}));
  EXPECT_EQ(ListedWith([](auto& s) { s.releaseStatus = {1}; }), (Songs{1, 2}));
  // Different filters narrow each other: released songs {1, 2} and favourites {1, 4} leave {1}.
  EXPECT_EQ(ListedWith([](auto& s) {
              s.releaseStatus = {1};
              s.filterFavorite = {2};
            }),
            (Songs{1}));
}

TEST_F(MainMusicListTest, TiesKeepTheTablesOrderAndDescendingReversesThemToo) {
  // Songs 3 to 6 tie without an easy score and keep the table's order, before 2 with 5 points and
  // 1 with 99999999.
  EXPECT_EQ(ListedWith([](auto& s) { s.sort = MusicSort::HIGHSCORE; }), (Songs{3, 4, 5, 6, 2, 1}));
  EXPECT_EQ(ListedWith([](auto& s) { s.sort = MusicSort::LEVEL; }), (Songs{3, 1, 6, 4, 5, 2}));
  // ResetFilter leaves the sort alone, so the LEVEL chosen by the call before still applies, and
  // this is that list read backwards. Keep the two calls in this order.
  EXPECT_EQ(ListedWith([](auto& s) { s.orderBy = OrderBy::DESC; }), (Songs{2, 5, 4, 6, 1, 3}));
}

}  // namespace
}  // namespace ostrel
