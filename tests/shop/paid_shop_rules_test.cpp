/*
 * Checks the static text and date helpers of the paid shop's page and popups, and the rule by
 * which a product counts as a set. Plain values go in and results are compared, with no fixture
 * behind them.
 */
#include <gtest/gtest.h>

#include "data/master/shop_tables.h"
#include "shop/pay/shop_pay_page.h"
#include "shop/pay/shop_pay_popups.h"

namespace ostrel {
namespace {

TEST(PaidShopTexts, WriteDatesAndAmountsAsThePlayerReadsThem) {
  const auto at = [](int y, int mo, int d, int h, int mi) {
    return MakeDate({.year = y, .month = mo, .day = d, .hour = h, .minute = mi}).value();
  };
  EXPECT_EQ(ShopPayItemController::PremiumPassEndText(at(2024, 6, 29, 23, 59)),
            "2024/6/29 23:59まで");
  // Month, day and hour go unpadded, but minutes keep two digits: 3:05, not 3:5.
  EXPECT_EQ(ShopPayItemController::PremiumPassEndText(at(2027, 1, 2, 3, 5)), "2027/1/2 3:05まで");

  EXPECT_EQ(ShopPayAgeErrorPopup::YenText(5000), "¥5,000");
  EXPECT_EQ(ShopPayAgeErrorPopup::YenText(-1), "-¥1");

  // The last day of the month, leap years included.
  EXPECT_EQ(BirthdayConfirmPopup::BirthdayOf(1990, 2), "1990-02-28");
  EXPECT_EQ(BirthdayConfirmPopup::BirthdayOf(2000, 2), "2000-02-29");
  EXPECT_EQ(BirthdayConfirmPopup::BirthdayOf(2011, 12), "2011-12-31");

  EXPECT_EQ(ShopPaySetInfoCell::RowText(RewardType::CURRENCY, "ダイヤ", 30),
            "おまけダイヤ(無償)×30");
  // A count of 0 drops the "×0", and an item lacks the prefix that currency gets.
  EXPECT_EQ(ShopPaySetInfoCell::RowText(RewardType::ITEM, "コイン", 0), "コイン");
}

TEST(PaidShopCells, ASetHoldsMoreThanItsCurrency) {
  const auto product = std::make_shared<DTOShopProduct>();
  // The cell shares the product, so each quantity set in the loop reaches it.
  ShopPayItemCellData data;
  data.product = product;
  const DataConvertUtil::RewardData reward{.rewardType = RewardType::ITEM, .masterId = 1};
  struct Case {
    int quantity;
    int rewards;
    bool isSet;
  };
  // Without currency, one reward is the whole product and two make a set; beside 60 of currency,
  // one is enough.
  for (const Case& c :
       {Case{0, 1, false}, Case{0, 2, true}, Case{60, 0, false}, Case{60, 1, true}}) {
    product->quantity = c.quantity;
    data.rewards.assign(c.rewards, reward);
    EXPECT_EQ(data.IsSet(), c.isSet) << c.quantity << " and " << c.rewards;
  }
}

}  // namespace
}  // namespace ostrel
