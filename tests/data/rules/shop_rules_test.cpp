/*
 * Checks the shop's rules for how often something can be bought, whether the player has room for
 * it, what the player owns, and how goods are found and named. The limit rules work on plain
 * numbers. The others read global stores and master tables, so those tests load or reset what they
 * use before calling ShopUtil, as no fixture does it for them. Kinds without a limit, goods
 * without a row and empty input each have a defined answer.
 */
#include "data/rules/shop_rules.h"

#include <gtest/gtest.h>

#include "data/master/shop_tables.h"
#include "data/rules/data_convert_util.h"
#include "data/rules/reward_util.h"
#include "data/stores/item_stores.h"
#include "data/stores/user_currency.h"
#include "tests/fixtures/master_data.h"
#include "tests/fixtures/rows.h"

namespace ostrel {
namespace {

using DataConvertUtil::RewardData;
using enum RewardType;

// Free buys that are left are offered alone: with 2 free and 10 - 9 = 1 paid, the answer is 2, not
// 3. An upper limit of 0 means unlimited and gives -1, which differs from 0 for used up. In the
// last case the free count of 2 passes its limit of 1 but takes nothing from the paid 5 - 3 = 2.
TEST(ShopUtilTest, BuyLimitsCountFreeBuysFirst) {
  struct Case {
    int freeLimit, freeCount, upperLimit, count, maxBuyCount;
  };
  const Case cases[] = {
      {2, 0, 10, 9, 2},   // free buys before those that are paid
      {0, 0, 0, 7, -1},   // no limit at all
      {1, 1, 10, 10, 0},  // both used up
      {1, 2, 5, 3, 2},    // more free buys counted than allowed
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShopUtil::GetMaxBuyCount(c.freeLimit, c.freeCount, c.upperLimit, c.count),
              c.maxBuyCount)
        << c.freeLimit << " " << c.freeCount << " " << c.upperLimit << " " << c.count;
  }
  EXPECT_EQ(ShopUtil::CalculateLimitCount(3, 5), 0);
  EXPECT_EQ(ShopUtil::CalculateLimitCount(5, 3), 2);
  // The count must be below the limit: one free buy that has been used is no longer free.
  EXPECT_FALSE(ShopUtil::CheckIsFree(1, 1));
  EXPECT_TRUE(ShopUtil::CheckIsFree(2, 1));
}

TEST(ShopUtilTest, AKindWithoutAHoldingLimitIsNeverFull) {
  LoadSampleMasterData();
  // Stores outlive a test, so rows from an earlier one would otherwise change the counts.
  ServerData::Reset();
  ServerData::userItem->Merge(JsonRows{R"([{"id":"a","itemId":140002001,"number":9999},
                                           {"id":"b","itemId":140002002,"number":3}])"});
  const RewardData full{ITEM, 140002001, 1};
  const RewardData roomy{ITEM, 140002002, 1};
  // Recovery items, fans and stamps read a limit of 0, which is no limit.
  const RewardData unlimited[] = {{RECOVERY, 130001001, 1}, {FAN, 101, 100}, {STAMP, 1, 1}};
  EXPECT_TRUE(ShopUtil::IsMaxPossessionNumber(full));
  EXPECT_FALSE(ShopUtil::IsMaxPossessionNumber(roomy));
  for (const RewardData& reward : unlimited) {
    EXPECT_FALSE(ShopUtil::IsMaxPossessionNumber(reward)) << static_cast<int>(reward.rewardType);
  }
  // A pack without rewards is never full, while a pack with several is full as soon as one of its
  // rewards is, as the mixed one shows.
  EXPECT_FALSE(ShopUtil::IsMaxPossessionNumber(std::span<const RewardData>{}));
  const RewardData mixed[] = {roomy, unlimited[0], full};
  EXPECT_TRUE(ShopUtil::IsMaxPossessionNumber(mixed));
  EXPECT_FALSE(ShopUtil::IsMaxPossessionNumber(unlimited));
}

// The flag chooses between the paid part alone, 30, and the sum of both, 30 + 120 = 150. No reward
// at all counts as 0.
TEST(ShopUtilTest, PaidStocksCountOnlyPaidCurrency) {
  ServerData::Reset();
  ServerData::userCurrency->UpdateCurrency(JsonRows{R"([{"id":"a","paid":30,"free":120}])"});
  const RewardData currency{CURRENCY, 5, 1};
  EXPECT_EQ(ShopUtil::GetUserItemCount(currency, true), 30);
  EXPECT_EQ(ShopUtil::GetUserItemCount(currency, false), 150);
  EXPECT_EQ(ShopUtil::GetUserItemCount(nullptr, false), 0);
}

// Type 1 alone is not enough: once the row has a product id, it is sold through the store and is
// no offerwall.
TEST(ShopUtilTest, AnOfferwallRowSellsNothingThroughTheStore) {
  DTOShopProduct product;
  product.type = 1;
  EXPECT_TRUE(ShopUtil::IsOfferwall(product));
  product.productId = "ostrel.dia.100";
  EXPECT_FALSE(ShopUtil::IsOfferwall(product));
}

// Shops 1 and 3 are open and both take item 7, while shop 2 has ended. The later shop wins, but
// inside it the first matching row does, so the result is row 7 and not row 8. Row 6 takes nothing
// and is skipped.
TEST(ShopUtilTest, TheLastOpenShopThatTakesARewardIsFound) {
  LoadSampleMasterData({
      {"/shop", R"([{"id":1,"startAt":"2020-01-01 00:00:00","endAt":"2099-01-01 00:00:00"},
                    {"id":2,"startAt":"2020-01-01 00:00:00","endAt":"2020-02-01 00:00:00"},
                    {"id":3,"startAt":"2020-01-01 00:00:00","endAt":"2099-01-01 00:00:00"}])"},
      {"/shop/common/1", R"([{"id":4,"consumeItem":"4-7-1"}])"},
      {"/shop/common/2", R"([{"id":5,"consumeItem":"4-7-1"}])"},
      {"/shop/common/3", R"([{"id":6,"consumeItem":""},{"id":7,"consumeItem":"4-7-1"},
                             {"id":8,"consumeItem":"4-7-1"}])"},
  });
  EXPECT_EQ(ShopUtil::SearchShopCommon(ITEM, 7), (ShopUtil::ShopTab{3, 7}));
  // An item that no open shop takes gives an empty tab.
  EXPECT_EQ(ShopUtil::SearchShopCommon(ITEM, 8), ShopUtil::ShopTab{});
}

TEST(ShopUtilTest, GoodsAreNamedByTheirOwnRowsAndCurrencyByItsOne) {
  LoadSampleMasterData();
  // The kind's name, "ルームグッズ", would not tell one good from another.
  EXPECT_EQ(ShopUtil::GetGoodsName(ROOMITEM, 1003), "CDスタンド");
  EXPECT_EQ(ShopUtil::GetGoodsName(ITEM, 140002001), RewardUtil::GetRewardName(ITEM, 140002001));
  // The id 110001002 makes no difference to the name, which is the one currency's name.
  EXPECT_EQ(ShopUtil::GetGoodsName(CURRENCY, 110001002), RewardUtil::GetRewardName(CURRENCY, 0));
  // A good without a row falls back on its kind.
  EXPECT_EQ(ShopUtil::GetGoodsName(ROOMITEM, 9999), "ルームグッズ");
}

}  // namespace
}  // namespace ostrel
