/*
 * Feeds small inline tables to the master data accessors and checks which row each query picks, or
 * whether it gives null, a default value or an exception. The tables are static state shared by
 * the accessors, so each test loads its own before the first query. Queries that depend on time
 * are given kNow, which keeps their results independent of the clock.
 */
#include <algorithm>
#include <string>

#include <gmock/gmock.h>

#include "data/common/appli_enum/card_sort_type.h"
#include "data/common/appli_enum/cards.h"
#include "data/master/card_skill_tables.h"
#include "data/master/card_tables.h"
#include "data/master/challenge_tables.h"
#include "data/master/constant_tables.h"
#include "data/master/event_tables.h"
#include "data/master/master_data_archive.h"
#include "data/master/member_tables.h"
#include "data/master/message_tables.h"
#include "data/master/room_tables.h"
#include "data/master/shop_tables.h"
#include "data/master/story_tables.h"
#include "data/rules/card_list_order.h"
#include "tests/fixtures/master_data.h"

namespace ostrel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

const DateTime kNow = std::chrono::sys_days{2024y / 6 / 1};

// Keeps the order of the rows, so ElementsAre checks the sorting as well as the selection.
template <class T>
std::vector<int> Ids(const DtoVector<T>& rows) {
  std::vector<int> ids;
  for (const auto& row : rows) ids.push_back(row->id);
  return ids;
}

TEST(MasterQueriesTest, CardLevelsAndCaps) {
  LoadMasterTables({{"/card/level/rarity/1", R"([{"id":1},{"id":2},{"id":3}])"},
                    {"/card/maxlevel", R"([{"rarity":1,"value":20},{"rarity":1,"value":21},
                                           {"rarity":1,"exceedStep":1,"value":25}])"}});
  EXPECT_FALSE(CardLevelRarityMasterAccessor::IsMaxLevel(1, 2));
  // A level past the table is held at the last row, so 60 gives 3, while a level below the first
  // row has none and gives null.
  EXPECT_EQ(CardLevelRarityMasterAccessor::GetByCardLevel(1, 60)->id, 3);
  EXPECT_EQ(CardLevelRarityMasterAccessor::GetByCardLevel(1, 0), nullptr);
  EXPECT_EQ(CardLevelRarityMasterAccessor::GetMaxLevel(1)->id, 3);
  // A missing exceedStep reads as 0, so two rows match rarity 1 at step 0. The first in the table
  // wins: 20, not 21.
  EXPECT_EQ(CardMaxlevelMasterAccessor::GetCardMaxLevel(1, 0), 20);
  // Without a step the cap is the 25 of step 1, the highest the rarity can reach. A step or rarity
  // that has no row throws, with no fallback to a lower one.
  EXPECT_EQ(CardMaxlevelMasterAccessor::GetCardMaxLevel(1), 25);
  EXPECT_THROW(CardMaxlevelMasterAccessor::GetCardMaxLevel(1, 2), MasterDataError);
  EXPECT_THROW(CardMaxlevelMasterAccessor::GetCardMaxLevel(2), MasterDataError);
}

TEST(MasterQueriesTest, ACardsOwnRowsComeBeforeGeneralOnes) {
  LoadMasterTables(
      {{"/card", R"([{"id":12,"rarity":1},{"id":13,"rarity":1},{"id":14,"rarity":2}])"},
       {"/card/skill/ingame/live/level",
        R"([{"id":1,"rarity":1},{"id":2,"cardId":12},{"id":3,"rarity":1}])"},
       {"/room/bromide/frame", R"([{"id":1,"cardId":12,"minExceed":3,"maxExceed":5},
                                                {"id":2,"maxExceed":5},{"id":3,"maxExceed":5}])"}});
  using Levels = CardSkillIngameLiveLevelMasterAccessor;
  // Card 12 also has rarity 1, but one row with its own cardId is enough to shut out rows 1 and 3.
  // Card 13 has no such row and uses those of its rarity, the last of which is its maximum.
  EXPECT_THAT(Ids(Levels::GetDataList(*MasterDataAccessor::card.Get(12))), ElementsAre(2));
  EXPECT_EQ(Levels::GetMaxSkillLevelData(*MasterDataAccessor::card.Get(13))->id, 3);
  EXPECT_EQ(Levels::GetMaxSkillLevelData(*MasterDataAccessor::card.Get(14)), nullptr);

  // Both ends of the range count, so exceed 5 still fits the card's own 3 to 5. At 2 that row is
  // out and the general rows apply, the later one winning, so 3 and not 2. No row reaches 6.
  EXPECT_EQ(RoomBromideFrameMasterAccessor::GetBromideFrameDto(12, 5)->id, 1);
  EXPECT_EQ(RoomBromideFrameMasterAccessor::GetBromideFrameDto(12, 2)->id, 3);
  EXPECT_EQ(RoomBromideFrameMasterAccessor::GetBromideFrameDto(12, 6), nullptr);
}

TEST(MasterQueriesTest, RowsCountFromTheSecondOfTheirRelease) {
  const std::string releases = R"([{"id":1,"isSub":1},{"id":2,"releaseAt":"2024-06-01 00:00:00"},
                                   {"id":3,"releaseAt":"2024-06-01 00:00:01"}])";
  const std::string periods =
      R"([{"id":1,"questEndAt":"2024-05-31 23:59:59","endAt":"2024-06-01 00:00:00"},
                                  {"id":2,"questEndAt":"2024-06-01 00:00:00","endAt":"2025-01-01 00:00:00"}])";
  LoadMasterTables({{"/member", releases},
                    {"/story/main/part", releases},
                    {"/events", periods},
                    {"/challenge/special/season", periods},
                    {"/challenge/achievement/rank", R"([{"id":1},{"id":2,"totalExp":100},
                       {"id":3,"totalExp":300,"startAt":"2030-01-01 00:00:00"}])"}});
  // Row 2 is released exactly at kNow and counts; row 3 comes one second later and doesn't.
  EXPECT_THAT(Ids(MemberMasterAccessor::GetAvailableList(kNow)), ElementsAre(2));
  EXPECT_EQ(StoryMainPartMasterAccessor::GetLatestPart(kNow)->id, 2);
  // The end is inclusive too: event 2 is playable in the second of its questEndAt, and event 1,
  // one second past it, is not.
  EXPECT_THAT(Ids(EventsMasterAccessor::GetPlayableEventList(kNow)), ElementsAre(2));
  // A season runs to endAt, not questEndAt, so season 1 is still current in its very last second.
  EXPECT_EQ(ChallengeSpecialSeasonMasterAccessor::GetCurrentSeason(kNow)->id, 1);
  // The rank is the highest one whose totalExp is reached and which has started. Experience 500
  // passes the 300 of rank 3, but that rank starts in 2030, so it stays at 2. A negative value
  // still gets the first rank.
  for (const auto& [exp, rank] : {std::pair{-1, 1}, {99, 1}, {100, 2}, {500, 2}}) {
    EXPECT_EQ(ChallengeAchievementRankMasterAccessor::GetRank(exp, kNow)->id, rank) << exp;
  }
}

TEST(MasterQueriesTest, ConstantsAreReadByType) {
  LoadMasterTables(
      {{"/constant", R"([{"id":1,"value":" 12 "},{"id":2,"value":"0.5"},{"id":3,"value":"x"}])"}});
  using Constants = ConstantMasterAccessor;
  // Spaces around the number are ignored. The types differ on bad input: a fraction read as an
  // integer throws, text read as a float gives 0, and for a missing id the float throws while the
  // string is empty.
  EXPECT_EQ(Constants::GetIntValue(1), 12);
  EXPECT_THROW(Constants::GetIntValue(2), MasterDataError);
  EXPECT_EQ(Constants::GetFloatValue(3), 0);
  EXPECT_THROW(Constants::GetFloatValue(4), MasterDataError);
  EXPECT_EQ(Constants::GetStrValue(4), "");
  // The value is a number of times per hour: 12 gives 60 / 12 = 5 minutes, and 0.5 gives 60 / 0.5
  // = 120 minutes.
  EXPECT_EQ(Constants::GetHourlyTimeSpan(1), 5min);
  EXPECT_EQ(Constants::GetHourlyTimeSpan(2), 2h);
}

TEST(MasterQueriesTest, OnlyPlainMessagesGetLineBreaks) {
  // The key of the highest number has its label, and a number past the keys has none, although the
  // table holds a row after that label: however many keys the table lists.
  const AppliEnum::CardSortType last = std::ranges::max(CardListOrder::SortTypes());
  const int lastLabel = CardListOrder::LabelMessageId(last);
  LoadMasterTables({{"/message/client",
                     R"([{"id":1,"messageId":"A","message":"a\\n{0}"},{"id":0,"message":"zero"},)"
                     R"({"id":)" +
                         std::to_string(lastLabel) +
                         R"(,"message":"last"},)"
                         R"({"id":)" +
                         std::to_string(lastLabel + 1) + R"(,"message":"beyond"}])"}});
  using Messages = MessageClientMasterAccessor;
  // After JSON decoding the text holds a backslash and an n. GetMessage turns them into a line
  // break and leaves {0} alone; formatting by number fills {0} but keeps the two characters;
  // formatting by string key does both.
  EXPECT_EQ(Messages::GetMessage(1), "a\n{0}");
  EXPECT_EQ(Messages::GetFormatMessage(1, 5), "a\\n5");
  EXPECT_EQ(Messages::GetFormatMessage("A", 5), "a\n5");
  // Number 0 stands for no message, so the row with id 0 is passed over.
  EXPECT_EQ(Messages::GetFormatMessage(0), "");
  EXPECT_EQ(Messages::GetMessage(2), "");
  EXPECT_EQ(Messages::GetCardSortName(last), "last");
  EXPECT_EQ(Messages::GetCardSortName(AppliEnum::CardSortType{static_cast<int>(last) + 1}), "");
}

TEST(MasterQueriesTest, TheSpendingLimitFollowsTheAgeBand) {
  LoadSampleMasterData();
  // The bands change at 16 and at 20, so the ages sit on both sides of each border.
  for (const auto& [age, limit] : {std::pair{15, 5000}, {16, 20000}, {19, 20000}, {20, 0}}) {
    EXPECT_EQ(BirthdayMasterAccessor::GetLimitMound(age), limit) << age;
  }
}

}  // namespace
}  // namespace ostrel
