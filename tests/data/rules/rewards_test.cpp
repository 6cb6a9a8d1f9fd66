/*
 * Checks how reward texts become typed rewards and how those are merged, named and limited.
 * RewardList and LotRewardList read fields leniently, putting 0 where a number is missing or
 * unreadable, while ConvertReward throws on an unreadable one. Names and possession limits are
 * looked up in the master tables, so the tests that need them load the sample data first; the pure
 * parsing tests run without it.
 */
#include <gmock/gmock.h>

#include "data/common/appli_string_util.h"
#include "data/rules/data_convert_util.h"
#include "data/rules/reward_util.h"
#include "tests/fixtures/master_data.h"

namespace ostrel {
namespace {

using namespace DataConvertUtil;
using enum RewardType;
using testing::ElementsAre;

// Empty and blank pieces between bars are dropped, and fields past the fifth are ignored.
// ElementsAre with one reward also proves that no stray entry is added.
TEST(RewardsTest, NoRewardStringIsAnError) {
  const std::pair<const char*, RewardData> cases[] = {
      {"|4-1001-3| |", {ITEM, 1001, 3}},
      {"4-1001", {ITEM, 1001, 0}},
      {"4-x-3", {ITEM, 0, 3}},
      {"4--3", {ITEM, 0, 3}},
      {"100-5-10-3001-7-99", {EVENTITEM, 5, 10, 3001, 7}},
  };
  for (const auto& [text, reward] : cases)
    EXPECT_THAT(RewardList(text).rewardList, ElementsAre(reward)) << text;
  EXPECT_FALSE(FirstRewardData(""));
  // A list of plain numbers drops what it cannot read instead of putting 0 in its place.
  EXPECT_THAT(ToIntList("1|x||3", '|'), ElementsAre(1, 3));
}

TEST(RewardsTest, ALotterySplitsAtAmpersandsOnlyWithoutBars) {
  EXPECT_THAT(LotRewardList("4-1-1-50&4-2-1-30").lotRewardList,
              ElementsAre(LotRewardData{{ITEM, 1, 1}, 50}, LotRewardData{{ITEM, 2, 1}, 30}));
  // With a bar present, the ampersand is no separator, so the second entry splits at its dashes
  // into 4, 2, 1, "50&4", 3, 1, 10. The weight "50&4" is not a number and becomes 0, and the 3 and
  // 1 after it land in the reward's two extra fields.
  EXPECT_EQ(LotRewardList("4-1-1-50|4-2-1-50&4-3-1-10").lotRewardList.back(),
            (LotRewardData{{ITEM, 2, 1, 3, 1}, 0}));
}

// Item 1 adds up to 2 + 3 = 5 and loses its extra fields. Both items come before the currency,
// although the currency stood second in the text.
TEST(RewardsTest, MergingGroupsByTypeFirst) {
  EXPECT_THAT(
      GetDistinctRewards(RewardList("4-1-2-9-9|1-1-5|4-1-3|4-2-1").rewardList),
      ElementsAre(RewardData{ITEM, 1, 5}, RewardData{ITEM, 2, 1}, RewardData{CURRENCY, 1, 5}));
}

TEST(RewardsTest, NamesAndLimitsComeFromTheTableOfTheType) {
  LoadSampleMasterData();
  EXPECT_EQ(RewardUtil::GetRewardName(CURRENCY, 5), "ダイヤ");
  EXPECT_EQ(RewardUtil::GetRewardName(CARD, 404101), "【満天のアンコール】朝比奈 ひかり");
  EXPECT_EQ(RewardUtil::GetRewardName(ITEM, 5), "");
  EXPECT_EQ(RewardUtil::GetRewardName(ROOMBG, 1), "ルーム背景");
  EXPECT_EQ(FirstRewardData("15-1-1")->name, "事務所の控え室");
  EXPECT_EQ(FirstRewardData("4-140002001-1")->description, "メンバーのファンが100人増える。");

  EXPECT_EQ(RewardUtil::GetPossessionMaxNumber(ITEM, 140002001), 9999);
  // An item without a row has a limit of 0, while a card is limited to 1 without needing a row.
  EXPECT_EQ(RewardUtil::GetPossessionMaxNumber(ITEM, 5), 0);
  EXPECT_EQ(RewardUtil::GetPossessionMaxNumber(CARD, 5), 1);
}

TEST(RewardsTest, ConvertRewardIsStrict) {
  using RewardUtil::ConvertedReward;
  EXPECT_EQ(RewardUtil::ConvertReward("100-5-2-7-9-x"), (ConvertedReward{100, 5, 2, 7, 9}));
  // Too few fields give an empty result rather than an exception; only a field that should be a
  // number and is not throws.
  EXPECT_EQ(RewardUtil::ConvertReward("4-12"), ConvertedReward{});
  EXPECT_THROW(RewardUtil::ConvertReward("4-x-3"), ParseFailedException);
}

}  // namespace
}  // namespace ostrel
