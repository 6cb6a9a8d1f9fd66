/*
 * Feeds server answers to the player's stores and checks what the stores then report. Answers come
 * in as JSON rows through Merge, Replace or Update, and queries read the result. Several stores
 * also compare an answer with the state before it, so the order of the calls, and for some the
 * time between them, decides what they report. The stores are reached through ServerData and
 * outlive a single test, which is why the fixture resets them first.
 */
#include "data/common/appli_date_time_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/event_stores.h"
#include "data/stores/guild_stores.h"
#include "data/stores/home_stores.h"
#include "data/stores/item_stores.h"
#include "data/stores/quest_stores.h"
#include "data/stores/story_stores.h"
#include "data/stores/temp_data.h"
#include "data/stores/user_info.h"
#include "data/stores/user_setting.h"
#include "tests/fixtures/master_data.h"
#include "tests/fixtures/rows.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

class StoresTest : public EngineTest {
 protected:
  StoresTest() { ServerData::Reset(); }

  // Moves the wall clock forward without sleeping, so that limits of a millisecond can be tested
  // exactly.
  static void Wait(int milliseconds) {
    Time::SkipWallClock(std::chrono::milliseconds(milliseconds));
  }
};

TEST_F(StoresTest, AMergeReplacesRowsInPlaceAndLeavesHoldersAlone) {
  const auto items = ServerData::userItem.Get();
  items->Merge(JsonRows{R"([{"id":"z","itemId":1,"number":1},{"id":"c","itemId":3}])"});
  // Taken before the second merge, to show that a merge puts new rows in the place of old ones and
  // never writes into a row that someone still holds.
  const auto before = items->All();

  items->Merge(JsonRows{R"([{"id":"z","itemId":1,"number":9},{"id":"b","itemId":2}])"});
  // "z" keeps its place with its new number, "c" is untouched because the answer did not name it,
  // and "b" goes to the end.
  EXPECT_THAT(IdsOf(items->All()), ElementsAre("z", "c", "b"));
  EXPECT_EQ(items->GetNumberByItemId(1), 9);
  EXPECT_EQ(before.size(), 2u);
  EXPECT_EQ(before[0]->number, 1);

  items->RemoveById("z");
  // With "z" gone the other rows have moved up. This merge must find "b" at its new place, or it
  // would overwrite a neighbour or add "b" twice.
  items->Merge(JsonRows{R"([{"id":"b","itemId":2,"number":4}])"});
  EXPECT_THAT(IdsOf(items->All()), ElementsAre("c", "b"));
  EXPECT_EQ(items->GetByMasterId(1), nullptr);
  EXPECT_EQ(items->GetById("b")->number, 4);

  items->Replace({});
  EXPECT_TRUE(items->All().empty());
}

TEST_F(StoresTest, ARowWithoutAnIdStopsTheMerge) {
  // The rows before the bad one stay, and those after it are not reached.
  ServerData::userItem->Merge(JsonRows{R"([{"id":"a"},null,{"id":"b"}])"});
  EXPECT_NE(ServerData::userItem->GetById("a"), nullptr);
  EXPECT_EQ(ServerData::userItem->GetById("b"), nullptr);

  // For event items a row without an eventId stops the merge in the same way, so "b" is not kept
  // although it is whole.
  ServerData::userBasicEventItem->Merge(JsonRows{R"([{"id":"a"},{"id":"b","eventId":5}])"});
  EXPECT_TRUE(ServerData::userBasicEventItem->All().empty());
}

TEST_F(StoresTest, EventStandingSurvivesANewLoginButNotANewAccount) {
  ServerData::userItem->Merge(JsonRows{R"([{"id":"a","itemId":1,"number":2}])"});
  ServerData::rankingMyself->Update(JsonRows{R"([{"eventId":5,"point":70}])"}, false);
  ServerData::userBasicEventItem->Merge(
      JsonRows{R"([{"id":"a","eventId":5,"itemId":1,"number":3}])"});
  const auto oldItems = ServerData::userItem.Get();

  // Puts a new item store in place of the old one, so a holder from before still reads 2 where
  // ServerData gives 0. The ranking and the event items are carried over.
  ServerData::Reset();
  EXPECT_EQ(ServerData::userItem->GetNumberByItemId(1), 0);
  EXPECT_EQ(oldItems->GetNumberByItemId(1), 2);
  EXPECT_EQ(ServerData::rankingMyself->GetByEventId(5)->point, 70);
  EXPECT_EQ(ServerData::userBasicEventItem->GetNumberByItemId(5, 1), 3);

  ServerData::ResetForNewAccount();
  EXPECT_EQ(ServerData::rankingMyself->GetByEventId(5), nullptr);
  EXPECT_EQ(ServerData::userBasicEventItem->GetNumberByItemId(5, 1), 0);
}

TEST_F(StoresTest, TheCoinIsPublishedBeforeTheItemsAndOnlyWhenItChanges) {
  std::vector<std::string> heard;
  ServerObverver::UserItem::Coin.Changed().Subscribe(
      Owner::Forever(), [&](int coins) { heard.push_back(std::to_string(coins)); });
  ServerObverver::UserItem::UpdateSubject.Subscribe(Owner::Forever(),
                                                    [&] { heard.push_back("items"); });
  // The subscriptions were made before this and must outlive it, since a login resets the stores
  // while the screens go on listening.
  ServerData::Reset();

  const JsonRows coins{R"([{"id":"c","itemId":140001001,"number":5}])"};
  ServerData::userItem->Merge(coins);
  ServerData::userItem->Merge(coins);
  // The first merge tells the coin and then the items, so a listener to the items finds the coin
  // up to date. The second brings the same 5 and tells only the items.
  EXPECT_THAT(heard, ElementsAre("5", "items", "items"));
}

TEST_F(StoresTest, ThePreviousUserIsTheOneBeforeTheLastBurstOfAnswers) {
  const auto info = ServerData::userInfo.Get();
  info->Update({.playerId = "p", .level = 1});
  Wait(1001);
  info->Update({.playerId = "p", .level = 2});
  Wait(1000);
  // Comes exactly 1000 ms after level 2, which still belongs to the same burst, so the previous
  // user stays at level 1.
  info->Update({.playerId = "p", .level = 3});
  // An answer without a playerId is not taken as a user and changes nothing.
  info->Update({.level = 99});
  EXPECT_EQ(info->prevUser->level, 1);
  EXPECT_EQ(info->user->level, 3);

  // The burst is measured from its first answer, not from its latest: level 2 came at 1001 ms,
  // this one comes at 2002. That is 1001 ms, so a new burst begins and level 3 becomes the
  // previous user, although it is only 1 ms old.
  Wait(1);
  info->Update({.playerId = "p", .level = 4});
  EXPECT_EQ(info->prevUser->level, 3);
}

TEST_F(StoresTest, EveryAnswerWithCardsThatRoseRecordsItsRises) {
  const auto cards = ServerData::userCard.Get();
  cards->Merge(JsonRows{R"([{"id":"x","cardId":1,"skillLevel":2}])"});
  Wait(5000);
  cards->Merge(
      JsonRows{R"([{"id":"x","cardId":1,"skillLevel":4},{"id":"y","cardId":2,"skillLevel":1}])"});
  // Each entry holds the card, its level before and its level now; a new card rises from 0.
  const std::vector<UserCard::SkillUpData> rises{{1, 2, 4}, {2, 0, 1}};
  EXPECT_EQ(cards->GetSkillUpDataList(), rises);

  // A quick answer that only carries the same cards again leaves the rises to be shown.
  cards->Merge(JsonRows{R"([{"id":"x","cardId":1,"skillLevel":4}])"});
  EXPECT_EQ(cards->GetSkillUpDataList(), rises);

  // A quick answer right after, such as a panel's reward after its missions': its new card and its
  // rise are not hidden behind the last ones, nor is the new card of the answer before.
  Wait(500);
  cards->Merge(
      JsonRows{R"([{"id":"x","cardId":1,"skillLevel":5},{"id":"z","cardId":3,"skillLevel":1}])"});
  // Card 1 rose again, so its entry starts anew from 4, not from 2. Card 2 did not change and
  // keeps its entry from the answer before.
  const std::vector<UserCard::SkillUpData> quick{{1, 4, 5}, {2, 0, 1}, {3, 0, 1}};
  EXPECT_EQ(cards->GetSkillUpDataList(), quick);

  // After this long the answer stands alone, and as it raises nothing, the old rises are dropped.
  Wait(5000);
  cards->Merge(JsonRows{R"([{"id":"x","cardId":1,"skillLevel":5}])"});
  EXPECT_TRUE(cards->GetSkillUpDataList().empty());

  // The whole collection loaded afresh at the next login holds no rises, even right after a draw.
  cards->Merge(JsonRows{R"([{"id":"w","cardId":4,"skillLevel":1}])"});
  cards->Replace(
      JsonRows{R"([{"id":"x","cardId":1,"skillLevel":5},{"id":"w","cardId":4,"skillLevel":1}])"});
  EXPECT_TRUE(cards->GetSkillUpDataList().empty());
}

TEST_F(StoresTest, EveryMemberMergeReplacesTheRankRises) {
  const auto members = ServerData::userMember.Get();
  members->Merge(JsonRows{R"([{"id":"a","memberId":101,"gradeMemberRankId":1}])"});
  Wait(1001);
  // "b" has a rank but no memberId, so it gives no entry among the rises.
  members->Merge(JsonRows{
      R"([{"id":"a","memberId":101,"gradeMemberRankId":3},{"id":"b","gradeMemberRankId":2}])"});
  // An empty answer leaves the rises of the last real one.
  members->Merge({});
  EXPECT_THAT(members->GetRankUpDataList(), ElementsAre(UserMember::RankUpData{101, 1, 3}));

  // No time has passed, yet the list is replaced, unlike the rises of the cards. Going from 3 to 2
  // is no rise, so nothing is left.
  members->Merge(JsonRows{R"([{"id":"a","memberId":101,"gradeMemberRankId":2}])"});
  EXPECT_FALSE(members->IsAnyMemberRankUp());
}

TEST_F(StoresTest, TicketsAreValidThroughTheirLastSecond) {
  const std::string now = AppliDateTimeUtil::DateTimeTostring(ServerData::Now());
  // The three tickets end now, end now, and have an end that is no date. The last is never valid,
  // so the group of 9 holds only "a".
  ServerData::userTicket->Merge({MakeRow(UserTicketModel{{"a"}, 9, now}),
                                 MakeRow(UserTicketModel{{"b"}, 7, now}),
                                 MakeRow(UserTicketModel{{"c"}, 9, "soon"})});
  ServerData::userSelectticket->Merge({MakeRow(UserSelectticketModel{{"a"}, 9, now})});

  const auto groups = ServerData::userTicket->GetValidTicketMap();
  ASSERT_EQ(groups.size(), 2u);
  // The groups come in the order in which their tickets first appear, not by number.
  EXPECT_EQ(groups[0].first, 9);
  EXPECT_THAT(IdsOf(groups[0].second), ElementsAre("a"));
  EXPECT_EQ(ServerData::userSelectticket->GetTicketCount(9), 1);

  Wait(1000);
  EXPECT_EQ(ServerData::userSelectticket->GetTicketCount(9), 0);
  // This count ignores the end, so both the ticket that has run out and the one without a proper
  // date are in it, whereas the count of select tickets above leaves out what has run out.
  EXPECT_EQ(ServerData::userTicket->GetTicketCount(9), 2);
}

TEST_F(StoresTest, QueriesOfProgress) {
  ServerData::userMusicReleased->Merge(
      JsonRows{R"([{"id":"a","musicId":1,"versions":"1|123"},{"id":"b","musicId":2}])"});
  EXPECT_TRUE(ServerData::userMusicReleased->IsReleased(1, 123));
  // The versions are compared as whole entries of the list, so 12 is not found in 123.
  EXPECT_FALSE(ServerData::userMusicReleased->IsReleased(1, 12));
  EXPECT_FALSE(ServerData::userMusicReleased->IsReleased(2));

  const auto story = ServerData::userStoryMain.Get();
  story->Merge(JsonRows{R"([{"id":"a","partId":2,"chapterId":1},{"id":"b","partId":1,"chapterId":3},
                            {"id":"c","partId":1,"chapterId":1}])"});
  // The part is compared before the chapter: part 2 with chapter 1 is later than part 1 with
  // chapter 3.
  EXPECT_EQ(story->GetLatestModel()->id, "a");
  EXPECT_EQ(story->GetLatestModelByPart(1)->id, "b");
  // For a chapter without a row a model is returned with its numbers filled in, never null, and
  // asking for it does not make part 3 released.
  EXPECT_EQ(story->GetByPartChapter(3, 2)->chapterId, 2);
  EXPECT_FALSE(story->IsReleasePart(3));
}

TEST_F(StoresTest, OnlyThePlayersOwnMembershipIsKept) {
  // Has to come first, because the membership is picked by comparing each row's playerId with that
  // of the user.
  ServerData::userInfo->Update({.playerId = "me"});
  const auto guild = ServerData::userGuild.Get();
  guild->UpdateUserGuildInfos(
      JsonRows{R"([{"id":"mine","playerId":"me"},{"id":"theirs","playerId":"you"}])"});
  EXPECT_EQ(guild->UserGuildInfo()->id, "mine");
  // An answer without the player's row clears the membership to an empty model, not to null.
  guild->UpdateUserGuildInfos({});
  EXPECT_EQ(guild->UserGuildInfo()->id, "");
}

TEST_F(StoresTest, SettingsAndHomePagesKeepWhatAnAnswerLeavesOut) {
  LoadMasterTables({{"/music/difficult", R"([{"id":2,"notesSpeed":6.5}])"}});
  const auto setting = ServerData::userSetting.Get();
  // Nothing has been set yet, so the speed comes from the master row of difficulty 2.
  EXPECT_EQ(setting->GetNotesSpeed(2), 6.5f);
  setting->Update({R"({"liveSettingData":{"notesSpeedType":1}})"});
  setting->Update({});
  // A damaged text must not stop the login that brought it.
  setting->Update({R"({"liveSettingData":{"notesSpeed":1,"timing":"x"}})"});
  // Neither the 1 of the damaged answer nor the 6.5 of the table: the damaged text is dropped
  // whole, and the type set by the first answer still decides.
  EXPECT_EQ(setting->GetNotesSpeed(2), 10.0f);
  EXPECT_THAT(TakeReports(), ElementsAre(testing::HasSubstr("the settings were kept")));

  ServerData::userMypage->Update({.pageInfo = {{.myPageNo = 1}, {.myPageNo = 2}}});
  ServerData::userMypage->Update({.pageInfo = {{.myPageNo = 2, .type = 7}}});
  const auto pages = ServerData::userMypage->mypageSetting.pageInfo;
  ASSERT_EQ(pages.size(), 2u);
  // Pages are matched by myPageNo, so the second page takes the new type while the first stays.
  EXPECT_EQ(pages[1].type, 7);
}

TEST_F(StoresTest, RankUpRewardsAreHandedOverOnce) {
  const Rows<RewardModel> rewards =
      JsonRows{R"([{"reasonId":18},{"reasonId":18},{"reasonId":36},{"reasonId":5}])"};
  TempData::UpdateReward(rewards);
  TempData::UpdateReward(rewards);
  // Reason 18 goes to the members and 36 to the artists. Handing in the same rewards twice does
  // not double them, and Get empties the member list while the artist one stays.
  EXPECT_THAT(TempData::memberRankUpReward.Get(), ElementsAre(rewards[0], rewards[1]));
  EXPECT_FALSE(TempData::memberRankUpReward.IsExistData());
  EXPECT_TRUE(TempData::artistRankUpReward.IsExistData());
  TempData::Reset();
  EXPECT_FALSE(TempData::artistRankUpReward.IsExistData());
}

}  // namespace
}  // namespace ostrel
