/*
 * Checks how the exchange shop presents and sells its stocks, first through plain functions fed
 * with rows made for the test, then through scripts that tap through the running game. The first
 * part covers the marks and texts of a stock, the time of the next update, lottery chances and the
 * tab's badge. The second puts holdings into the client's stores before the script where a case
 * needs them, then goes from the shop page to the confirmation and its result. Several scripts
 * count the requests sent, which tells a buy stopped in the client from one the server refused.
 */
#include <gmock/gmock.h>

#include "data/common/appli_date_time_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/item_stores.h"
#include "data/stores/room_stores.h"
#include "data/stores/shop_stores.h"
#include "engine/text/date_format.h"
#include "shell/destinations.h"
#include "shell/notification/appli_notification_manager.h"
#include "shop/common/shop_item_base.h"
#include "shop/exchange/shop_lottery.h"
#include "shop/exchange/shop_page.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/master_data.h"
#include "tests/fixtures/rows.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

// Gathers the marks and the sort id into one value, so that a single comparison covers them all
// and a failure prints the whole state.
struct Shown {
  bool isDispFree, isDispSoldOut, isDispBuyCount, isDispDailyFree;
  int sortId;
  bool operator==(const Shown&) const = default;
};

// GoogleTest finds this through the namespace of Shown, so it has to stay in the same one;
// otherwise a failure would print raw bytes.
void PrintTo(const Shown& shown, std::ostream* out) {
  *out << "free " << shown.isDispFree << " soldOut " << shown.isDispSoldOut << " buyCount "
       << shown.isDispBuyCount << " daily " << shown.isDispDailyFree << " sort " << shown.sortId;
}

// Sets the record and returns a snapshot of it. The record itself keeps its state, which lets a
// test call this twice on one stock. The callee takes the daily flag first and the free counts
// last, unlike here; all are plain integers, so a mix-up would compile without a word.
Shown Show(ShopItemBaseCellData& record, int freeLimit, int freeCount, int upperLimit, int count,
           int isDaily = 0, int isDailyFree = 0) {
  ShopItemBaseController::SetDispSetting(record, "", "ペンライト", 100, isDaily, upperLimit, count,
                                         isDailyFree, freeLimit, freeCount, "2099-12-31 23:59:59");
  return {record.isDispFree, record.isDispSoldOut, record.isDispBuyCount, record.isDispDailyFree,
          record.sortId};
}

TEST(ShopItemDisplay, MarksFollowTheLimitsAndSoldOutSticks) {
  LoadSampleMasterData();
  struct Case {
    const char* what;
    int freeLimit, freeCount, upperLimit, count, isDaily, isDailyFree;
    Shown shown;
  };
  // An upper limit of 0 means none, so 7 buys do not sell the stock out. With 2 free buys allowed
  // and 1 used the free mark shows, and with 2 used it goes. At 5 of 5 the stock is sold out, the
  // free label returns and the sort id jumps from 5 to 99999, behind the others. The daily mark
  // goes after one buy of three but is back once all three are gone.
  const Case cases[] = {
      {"no limit", 0, 0, 0, 7, 0, 0, {false, false, false, false, 5}},
      {"a free buy left", 2, 1, 5, 0, 0, 0, {true, false, true, false, 5}},
      {"free buys used", 2, 2, 5, 0, 0, 0, {false, false, true, false, 5}},
      {"sold out with its free label", 2, 2, 5, 5, 0, 0, {true, true, true, false, 99999}},
      {"daily, not yet bought", 0, 0, 3, 0, 1, 0, {false, false, true, true, 5}},
      {"daily, bought once", 0, 0, 3, 1, 1, 0, {false, false, true, false, 5}},
      {"daily, sold out", 0, 0, 3, 3, 1, 0, {false, true, true, true, 99999}},
      {"daily free, none taken", 1, 0, 3, 1, 0, 1, {true, false, true, true, 5}},
  };
  for (const Case& c : cases) {
    // A new record for each case, because a sold-out mark would carry over into the next.
    ShopItemBaseCellData record;
    record.sortId = 5;
    EXPECT_EQ(
        Show(record, c.freeLimit, c.freeCount, c.upperLimit, c.count, c.isDaily, c.isDailyFree),
        c.shown)
        << c.what;
  }

  // A later counter that reads lower does not bring a sold-out stock back.
  ShopItemBaseCellData record;
  record.sortId = 5;
  // The first call sells the stock out at 3 of 3. The second reads 1 of 3: the mark and the sort
  // id 99999 stay, while the buys left are still worked out anew as 3 - 1 = 2.
  Show(record, 0, 0, 3, 3);
  EXPECT_EQ(Show(record, 0, 0, 3, 1), (Shown{false, true, true, false, 99999}));
  EXPECT_EQ(record.dispBuyCount, 2);
}

// The card counts the buys left under the stock's limit, free buys or not, in plain figures.
TEST(ShopItemDisplay, TheLineOfBuysLeftCountsTheLimit) {
  LoadSampleMasterData();
  // The free buys are not added to the limit: with one free buy left and a limit of 3 the line
  // reads 3, not 4. After one buy it reads 3 - 1 = 2, and 1200 stands without a separator.
  const std::tuple<int, int, int, int, int, const char*> cases[] = {
      {1, 0, 3, 0, 1, "購入回数 あと3回"},       {2, 1, 5, 0, 0, "購入回数 あと5回"},
      {1, 1, 3, 1, 1, "購入回数 あと2回"},       {1, 0, 3, 3, 1, "購入回数 あと0回"},
      {0, 0, 1200, 0, 0, "購入回数 あと1200回"},
  };
  for (const auto& [freeLimit, freeCount, upperLimit, count, isDailyFree, text] : cases) {
    ShopItemBaseCellData record;
    Show(record, freeLimit, freeCount, upperLimit, count, 1, isDailyFree);
    EXPECT_EQ(ShopItemBaseCell::CountText(record), text);
  }
}

TEST(ShopItemDisplay, AnEndWithinTheDaysOfTheConstantShowsWhatIsLeft) {
  LoadSampleMasterData();
  const DateTime now = AppliDateTimeUtil::GetServerDateTime();
  ShopItemBaseCellData record;
  // One record serves all three calls, so the last also shows that a distant end takes away the
  // mark the nearer ones had set.
  const auto endIn = [&](std::chrono::minutes left) {
    ShopItemBaseController::SetDispSetting(record, "", "", 0, 0, 0, 0, 0, 0, 0,
                                           FormatDate(now + left, "yyyy-MM-dd HH:mm:ss"));
    return record.isDispLimitTime ? record.dispLimitTime : "none";
  };
  // Left times are cut down to whole units: 241 hours read as 10 days, and 5 hours 30 minutes as 5
  // hours. The spare hour and half hour also absorb the moment that passes between taking the time
  // and reading it, which would otherwise tip the text to 9 days or 4 hours.
  EXPECT_EQ(endIn(std::chrono::hours(24 * 10 + 1)), "残り10日");
  EXPECT_EQ(endIn(std::chrono::minutes(5 * 60 + 30)), "残り5時間");
  EXPECT_EQ(endIn(std::chrono::hours(24 * 40)), "none");
}

TEST(ShopLineup, TheNextUpdateIsTomorrowFromTheResetHourOn) {
  const auto at = [](int hour, int minute) {
    return *MakeDate({.year = 2024, .month = 5, .day = 3, .hour = hour, .minute = minute});
  };
  // With the reset at 4, the hour itself already belongs to the new day: 4:00 points to tomorrow,
  // while 3:59 still points to 4:00 today.
  EXPECT_EQ(NextLineupTimeText(at(5, 10), 4), "2024/5/4 4:00");
  EXPECT_EQ(NextLineupTimeText(at(4, 0), 4), "2024/5/4 4:00");
  EXPECT_EQ(NextLineupTimeText(at(3, 59), 4), "2024/5/3 4:00");
  // Tomorrow is found by the calendar, so the last day of December leads into the next year.
  EXPECT_EQ(NextLineupTimeText(*MakeDate({.year = 2024, .month = 12, .day = 31, .hour = 23}), 4),
            "2025/1/1 4:00");
  EXPECT_EQ(NextLineupTimeText(*MakeDate({.year = 2024, .month = 10, .day = 20, .hour = 11}), 11),
            "2024/10/21 11:00");
}

TEST(ShopLotteryChances, EachPrizeSharesItsRarityByItsWeight) {
  // In lottery 7 the weights of rarity 1 are 1, 1 and 2, so its 70% splits into 17.5, 17.5 and 35,
  // and the one prize of rarity 2 takes the full 30. The prize of rarity 9 has the lowest order
  // but no rate, so it does not appear at all.
  LoadSampleMasterData({
      {"/shop/lottery/rarity/7",
       R"([{"id":1,"rarity":1,"rate":70},{"id":2,"rarity":2,"rate":30}])"},
      {"/shop/lottery/reward/7",
       R"([{"id":1,"rarity":1,"rewards":"4-140002001-1","pickupMultiplier":1,"ascOrder":2},
           {"id":2,"rarity":1,"rewards":"4-140002002-1","pickupMultiplier":1,"ascOrder":2},
           {"id":3,"rarity":1,"rewards":"4-140002003-1","pickupMultiplier":2,"ascOrder":3},
           {"id":4,"rarity":2,"rewards":"3-130001001-1","pickupMultiplier":1,"ascOrder":1},
           {"id":5,"rarity":9,"rewards":"3-130001002-1","pickupMultiplier":1,"ascOrder":0}])"},
      {"/shop/lottery/rarity/8", R"([{"id":1,"rarity":1,"rate":5}])"},
      {"/shop/lottery/reward/8",
       R"([{"id":1,"rarity":1,"rewards":"4-140002001-1","pickupMultiplier":1},
           {"id":2,"rarity":1,"rewards":"","pickupMultiplier":1},
           {"id":3,"rarity":1,"rewards":"4-140002003-1","pickupMultiplier":1}])"},
  });
  using Data = ShopLotteryDetailCell::Data;
  const auto chance = [](const char* name, const char* probability) {
    return AllOf(Field(&Data::name, name), Field(&Data::probability, probability));
  };
  // Equal orders keep the table's order; a rarity without a rate is left out.
  EXPECT_THAT(*LotteryChances(7),
              ElementsAre(chance("こんぺいとう", "30%"), chance("手作りチラシ", "17.5%"),
                          chance("ライブポスター", "17.5%"), chance("記念メダル", "35%")));
  // Rates count as shares of their sum, not as percentages: a lone rate of 5 stands for the whole,
  // and three equal weights get 33.333% each, cut to three decimals.
  EXPECT_THAT(*LotteryChances(8),
              ElementsAre(chance("手作りチラシ", "33.333%"), chance("", "33.333%"),
                          chance("記念メダル", "33.333%")));
  // A lottery without tables gives no list at all, which a caller can tell from an empty one.
  EXPECT_FALSE(LotteryChances(9));
}

TEST(ShopTabs, ABadgeShowsWhileAFreeBuyIsLeft) {
  LoadSampleMasterData();
  // The stores are shared by the whole process, so counters left by an earlier test could hide the
  // badge.
  ServerData::Reset();
  ShopTabCell::Data record;
  record.shopId = 2;
  record.shopCommonId = 1;
  record.sellItems = MasterDataAccessor::shopStock.All(2, 1).ToVector();
  EXPECT_FALSE(ShopTabController::IsExistFreeBuy(nullptr));
  EXPECT_TRUE(ShopTabController::IsExistFreeBuy(&record));
  // The record is not touched between the two checks; only the stored counter changes. The badge
  // is therefore worked out from the store at each call, and one free buy used is enough to clear
  // it for this tab.
  ServerData::userShop->UpdateCommonCounter(JsonRows{
      R"([{"id":"a","shopId":2,"shopCommonId":1,"shopStockId":1,"count":1,"freeCount":1}])"});
  EXPECT_FALSE(ShopTabController::IsExistFreeBuy(&record));
}

using ExchangeShopPage = GameTest;

// A holding limit of 0 means there is none, not that nothing may be held, so the check before the
// request has to let the buy through. Each line of a script is one step, and a step that cannot be
// carried out throws.
TEST_F(ExchangeShopPage, AStockWithoutAHoldingLimitCanBeBought) {
  // Stamina treats read a holding limit of 0.
  Play(R"(tap OnClickShop
          wait page shop_content
          tap コイン交換所
          tap こんぺいとう
          wait open shopbuyitemconfirm
          tap 交換する
          wait open shoprewardconfirm
          wait text こんぺいとう×1
          expect requests 1 shop/common/buy)");
}

// What is held stands plain, in the counter's count and in the popup's: 1500 scores.
TEST_F(ExchangeShopPage, WhatIsHeldStandsInPlainFigures) {
  // Merged before the script starts, so the popup already finds the row when it opens.
  ServerData::userItem->Merge(JsonRows{R"([{"id":"s","itemId":140008002,"number":1500}])"});
  Play(R"(tap OnClickShop
          wait page shop_content
          tap コイン交換所
          expect near consumeCountText 50000 0
          tap スキルの譜面R
          wait open shopbuyitemconfirm
          wait text 所持数 1500)");
}

TEST_F(ExchangeShopPage, ARefusedExchangeShowsNoResult) {
  // This refusal closes the confirmation by itself, so the second try has to pick the stock again.
  // The failure set on the server is used up by the first request, and the second goes through.
  Play(R"(tap OnClickShop
          wait page shop_content
          server fail shop/common/buy code 604001
          tap 応援ペンライト
          tap 交換する
          wait request shop/common/buy
          wait closed shopbuyitemconfirm
          wait idle
          tap 応援ペンライト
          tap 交換する
          wait open shoprewardconfirm
          expect requests 2 shop/common/buy)");
}

// The banners wait while an exchange is out, and run again after a refusal that the player closes.
TEST_F(ExchangeShopPage, AnExchangeRefusedWithAPopupLetsTheBannersRunAgain) {
  // Unlike the refusal above, this code brings up a popup that the player must close, and the
  // confirmation beneath it stays open.
  Play(R"(tap OnClickShop
          wait page shop_content
          server fail shop/common/buy code 100001
          tap 応援ペンライト
          tap 交換する
          tap 閉じる
          wait idle)");
  // Checked between the two scripts because the exchange that follows holds the banners again.
  EXPECT_FALSE(AppliNotificationManager::instance->IsPause());
  // The confirmation stays, and asks again.
  Play(R"(wait open shopbuyitemconfirm
          tap 交換する
          wait open shoprewardconfirm
          expect requests 2 shop/common/buy)");
}

TEST_F(ExchangeShopPage, WhatWouldPassItsLimitIsRefusedBeforeTheRequest) {
  // Both items stand at 99, so one more would pass the limit. The lottery has its own message,
  // about prizes among those it may grant, since the prize is not known before the draw.
  ServerData::userRoomItem->Merge(JsonRows{R"([{"id":"a","typeId":1,"itemId":1001,"number":99},
                                               {"id":"b","typeId":1,"itemId":1006,"number":99}])"});
  Play(R"(tap OnClickShop
          wait page shop_content
          tap 応援ペンライト
          wait open shopbuyitemconfirm
          tap 交換する
          wait text 所持上限に達しているため、購入できません
          tap キャンセル
          wait closed shopbuyitemconfirm
          tap ルームグッズくじ
          wait open shopbuyitemconfirm
          tap 交換する
          wait text 所持上限に達しているアイテムが含まれるため、購入できません
          expect requests 0 shop/common/buy)");
}

TEST_F(ExchangeShopPage, TheCountStopsAtTheLimitAtWhatIsHeldAndAtNinetyNine) {
  // One CDスタンド is bought first, so the maximum on the second visit is worked out with a buy
  // already counted. For こんぺいとう the cap is 99: at 300 coins each that makes 29700, though the
  // 50000 coins held would pay for 166. The diamond stock shows its shortage as soon as the
  // confirmation opens, before anything is tapped there.
  Play(R"(tap OnClickShop
          wait page shop_content
          tap CDスタンド
          tap 交換する
          wait open shoprewardconfirm
          tap 閉じる
          wait closed shoprewardconfirm
          tap CDスタンド
          wait open shopbuyitemconfirm
          tap 最大
          wait text 160
          tap キャンセル
          wait closed shopbuyitemconfirm
          tap コイン交換所
          tap こんぺいとう
          tap 最大
          wait text 29700
          tap キャンセル
          wait closed shopbuyitemconfirm
          tap ダイヤ交換所
          tap 虹の星砂
          wait open shopbuyitemconfirm
          wait text 有償ダイヤが不足しています。ダイヤショップで購入できます
          tap 特定商取引法に基づく表示
          wait open scrolltext)");
}

TEST_F(ExchangeShopPage, ACardAtTheTopSkillWarnsOfItsScoreAndOfAShortage) {
  // The card is at the top skill and 20 points do not pay for it, so both warnings stand in one
  // text. Tapping the exchange changes nothing and sends no request.
  ServerData::userCard->Merge(JsonRows{R"([{"id":"w","cardId":303103,"skillLevel":10}])"});
  ServerData::userItem->Merge(JsonRows{R"([{"id":"p","itemId":140012001,"number":20}])"});
  Play(R"(tap OnClickShop
          wait page shop_content
          drag focusOnScroll 0 -400
          wait idle
          tap ポイント交換所
          tap OnClickBuy[3]
          wait open shopbuycardconfirm
          wait text 所持アイテムが不足していますスキルLv.MAXのためスキルの譜面SRに変換されます
          tap 交換する
          wait text 所持アイテムが不足していますスキルLv.MAXのためスキルの譜面SRに変換されます
          expect requests 0 shop/common/buy)");
}

TEST_F(ExchangeShopPage, ASoldOutStockMovesToTheEndAndTakesNoTap) {
  // The stock is bought from the second cell and is then looked for in the last one, since selling
  // out moves it behind the others. The short timeout at the end is for the tap that is expected
  // to fail.
  Play(R"(tap OnClickShop
          wait page shop_content
          drag focusOnScroll 0 -400
          wait idle
          tap ポイント交換所
          tap OnClickBuy[1]
          wait open shopbuycardconfirm
          tap 交換する
          wait open cardrewardanimation
          wait text 【放課後リハーサル】
          tap スキップ
          wait open shoprewardconfirm
          tap 閉じる
          wait closed shoprewardconfirm
          wait text 売り切れ
          timeout 2)");
  // The sold-out layer lies over the last cell.
  try {
    // The failure below does not throw, so a tap that went through is reported there and not
    // mistaken for the expected error.
    Play("tap OnClickBuy[6]");
    ADD_FAILURE() << "a sold-out stock took a tap";
  } catch (const std::exception& error) {
    // The message is checked so that another error, such as a missing button, does not pass for a
    // covered one.
    EXPECT_THAT(error.what(), HasSubstr("uncovered"));
  }
  // The timeout outlasts a script, so it is raised again first. The cell just before the sold-out
  // one still opens its confirmation.
  Play("timeout 60\ntap OnClickBuy[5]\nwait open shopbuycardconfirm");
}

TEST_F(ExchangeShopPage, ACounterNamedByItsOpenerIsSelectedAtOnce) {
  // The goods of the second shop appear without a tap on its tab. The line about the lineup update
  // differs between tabs, so it confirms which one is selected.
  Destination::Shop(2, 1);
  Play("wait page shop_content\nwait text 毎日のおやつ袋\nwait text 一部ラインナップ更新");
  // A pair that matches no tab opens the first.
  Destination::Mypage();
  // The shop is left first, so that the second opening has to choose its tab afresh instead of
  // keeping the one already selected.
  Play("wait page mypage");
  Destination::Shop(0, 1);
  Play("wait text 応援ペンライト\nwait text 次回ラインナップ更新");
}

}  // namespace
}  // namespace ostrel
