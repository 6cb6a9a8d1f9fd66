/*
 * Checks the saved layout of a room page, who owns the stored pages, which room items are free to
 * trade, and how guild board posts get their related rows. The room tests use a fixture because
 * reading a formation falls back on master constants and the stores are global. The guild test
 * hands in all its rows and needs no store. In both halves incomplete input has to end in defaults
 * or null links, not in a failure.
 */
#include "data/rules/guild_lists.h"
#include "data/stores/room_stores.h"
#include "data/stores/user_info.h"
#include "tests/fixtures/master_data.h"
#include "tests/fixtures/rows.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

using namespace RoomInfoUtil;

class RoomFormationTest : public EngineTest {
 protected:
  // These two constants supply the background and display item of a formation that cannot be read;
  // 11 and 22 are easy to tell from values in a text.
  RoomFormationTest() {
    LoadMasterTables({{"/constant", R"([{"id":30505,"value":"11"},{"id":30506,"value":"22"}])"}});
  }
};

// The comparison is on the whole text, so the order of the keys and the absence of spaces count as
// well as the values.
TEST_F(RoomFormationTest, IsWrittenAsItWasRead) {
  const std::string text =
      R"({"bgItemId":1,"displayItemId":2,"roomItems":[{"posX":3,"posY":4,"roomItemId":7}],)"
      R"("bromides":[{"posX":0,"posY":1,"cardId":9,"exceed":3}]})";
  EXPECT_EQ(RoomPageInfo({.formations = text}).GetFormationJson(), text);
}

TEST_F(RoomFormationTest, WhatAnotherPlayerSendsCannotBreakThePage) {
  for (const auto* text :
       {"", "{", "null", "[]", "{}", R"({"roomItems":null})", R"({"bgItemId":5,"bromides":7})"}) {
    // The last text has a valid bgItemId of 5 but a broken bromide list. The result still shows
    // 11: a text that fails in one place is replaced as a whole, not kept in part.
    EXPECT_EQ(FormationInfoToJson(JsonToFormationInfo(text)),
              R"({"bgItemId":11,"displayItemId":22,"roomItems":[],"bromides":[]})")
        << text;
  }
}

TEST_F(RoomFormationTest, AnotherPlayersPageNeverTakesThePlaceOfTheOwn) {
  // The store tells own pages from others by this player id, so it has to be set before the pages
  // are merged.
  ServerData::userInfo->Update(UserModel{.playerId = "me"});
  ServerData::userRoomPage->Merge(
      {MakeRow(UserRoomPageModel{.pageIndex = 1, .name = "mine", .playerId = "me"})});
  // One foreign page shares the index of an own page and one does not. Neither may be stored, so
  // the size is checked as well as the name.
  ServerData::userRoomPage->Merge(
      {MakeRow(UserRoomPageModel{.pageIndex = 1, .name = "theirs", .playerId = "other"}),
       MakeRow(UserRoomPageModel{.pageIndex = 2, .name = "theirs", .playerId = "other"})});
  EXPECT_EQ(ServerData::userRoomPage->GetByPageIndex(1)->name, "mine");
  EXPECT_EQ(ServerData::userRoomPage->All().size(), 1u);
}

// Placed items are counted over all pages. Item 7 is held twice and placed twice, so none is left;
// item 8 has 3 - 2 = 1 to spare; item 9 is not placed at all; item 10 is not held.
TEST_F(RoomFormationTest, OnlyItemsThatAreNotPlacedCanBeTraded) {
  const std::string placed = R"({"roomItems":[{"roomItemId":7},{"roomItemId":8}]})";
  ServerData::userRoomPage->Merge(
      {MakeRow(UserRoomPageModel{.pageIndex = 1, .formations = placed}),
       MakeRow(UserRoomPageModel{.pageIndex = 2, .formations = placed})});
  ServerData::userRoomItem->Merge(
      JsonRows{R"([{"id":"a","itemId":7,"number":2},{"id":"b","itemId":8,"number":3},
      {"id":"c","itemId":9,"number":1}])"});
  std::vector<bool> tradable;
  for (const int id : {7, 8, 9, 10}) tradable.push_back(GuildUtil::IsTradeExec(id));
  EXPECT_THAT(tradable, ElementsAre(false, true, true, false));
}

TEST(GuildListsTest, PostsAreLinkedToWhateverPartnersTheAnswerHas) {
  const Rows<GuildBbsTradeModel> posts = JsonRows{R"([
      {"playerId":"a","guildTradeId":"t1","guildTradeOfferId":"o1"},
      {"playerId":"gone","guildTradeId":"t2"},
      {"playerId":"a"}])"};
  const Rows<UserModel> users = JsonRows{R"([{"playerId":"a"},{"playerId":"b"}])"};
  // The links are written into the post rows themselves. The limit rows hold a donation and a
  // trade that share the id "t1", and only the one whose guildTradeId matches may give its limit
  // to the trade.
  GuildUtil::CombineGuildBbsTradeInfo(
      posts, JsonRows{R"([{"id":"t1","requestPlayerId":"b"}])"},
      JsonRows{R"([{"id":"o1","offerPlayerId":"a"}])"},
      JsonRows{R"([{"id":"o2","guildTradeId":"t2"},{"id":"o3"}])"},
      JsonRows{
          R"([{"guildDonationId":"t1","limitAt":"never"},{"guildTradeId":"t1","limitAt":"soon"}])"},
      users);

  // Compares row pointers, so the link must be the very row from the users list and not an equal
  // copy.
  EXPECT_EQ(posts[0]->tradeInfo->userInfo, users[1]);
  EXPECT_EQ(posts[0]->tradeInfo->limitAt, "soon");
  EXPECT_EQ(posts[0]->tradeOffer->userInfo, users[0]);
  EXPECT_EQ(posts[1]->userInfo, nullptr);
  EXPECT_EQ(posts[1]->tradeInfo, nullptr);
  // This offer is found through its guildTradeId, even though the trade t2 has no row of its own.
  EXPECT_EQ(posts[1]->tradeOfferApplying->id, "o2");
  EXPECT_EQ(posts[2]->userInfo, users[0]);
  // The third post names no trade and neither does offer o3. Two missing ids must not count as a
  // match.
  EXPECT_EQ(posts[2]->tradeOfferApplying, nullptr);
}

}  // namespace
}  // namespace ostrel
