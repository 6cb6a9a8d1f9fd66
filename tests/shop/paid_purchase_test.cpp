#include "data/api/endpoints/shop_endpoints.h"
#include "data/common/appli_date_time_util.h"
#include "engine/core/time.h"
#include "engine/json/json.h"
#include "server/api/call.h"
#include "server/rules/holdings.h"
#include "server/rules/paid_products.h"
#include "service/billing/store_receipt.h"
#include "service/core/build_settings.h"
#include "shell/destinations.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/server_test.h"

namespace ostrel {
namespace {

using PaidShop = GameTest;
using PaidShopServer = ServerTest;

// Into the paid shop, as a player born in 1990, whose age band has no limit.
constexpr char kEnterAsAdult[] = R"(tap OnClickCurrency
    tap OK
    tap 登録する
    wait closed birthdayconfirm)";

std::string Buy(const std::string& product) {
  return "tap " + product + "\ntap 購入する\nwait open standinstore\ntap 購入する";
}

TEST_F(PaidShop, ARedeliveredPurchaseShowsItsOwnProductAndReachesNoDeadPage) {
  Play(kEnterAsAdult);
  // The store loses the first confirmation; the second purchase, of another product, is the last.
  Play("store redeliver\n" + Buy("ダイヤ×300") + "\nwait open shoppaybuysetfinish\ntap OK");
  Play("store honest\n" + Buy("ダイヤ×60") + "\nwait open shoppaybuysetfinish\ntap OK");
  Play("expect paid-currency 360\nexpect requests 2 shop/product/purchase");

  // Home restarts the store, which delivers the first again. The shop page is gone by then.
  Play(R"(tap OnClickBack
          wait page mypage
          wait open shoppaybuysetfinish
          wait text ダイヤ(有償)×300
          tap OK
          expect requests 3 shop/product/purchase
          expect paid-currency 360
          expect charges 2)");
}

TEST_F(PaidShop, APurchaseInStateFourWaitsAndFreesTheScreen) {
  Play(kEnterAsAdult);
  Play("store state4\n" + Buy("ダイヤ×300"));
  Play(R"(wait text お支払いの手続きが終わっていません。完了しだい、お届けします。
          tap 閉じる
          tap キャンセル
          tap セット
          wait text はじめの一歩セット
          expect requests 0 shop/product/purchase
          expect charges 0
          expect paid-currency 0)");
  // Paid later, it is granted at the next start of the store.
  Play(R"(store honest
          tap OnClickBack
          wait page mypage
          wait open shoppaybuysetfinish
          expect requests 1 shop/product/purchase
          expect paid-currency 300
          expect charges 1)");
}

TEST_F(PaidShop, AServerErrorAfterPayingIsNoCancellation) {
  Play(kEnterAsAdult);
  Play("server fail shop/product/purchase code 600201\n" + Buy("ダイヤ×300"));
  Play(R"(wait text 購入エラー
          wait gone 購入をキャンセルしました
          expect charges 1
          expect paid-currency 0
          tap OK
          tap キャンセル
          tap OnClickBack
          wait page mypage
          wait open shoppaybuysetfinish
          expect paid-currency 300)");
}

TEST_F(PaidShop, AnOpenerMayNameTheTabThatTheDrumStartsAt) {
  Play(kEnterAsAdult);
  Destination::Mypage();
  Play("wait page mypage");
  Destination::ShopPay(3);
  Play(
      "wait page shop/pay\nwait text 2027/12/30 23:59まで\nwait idle\ntap セット\nwait text "
      "はじめの一歩セット");
  // A type of product that has no tab opens the first.
  Destination::Mypage();
  Play("wait page mypage");
  Destination::ShopPay(99);
  Play("wait page shop/pay\nwait text ダイヤ×60");
}

TEST_F(PaidShop, WhatTheStoreDoesNotSellChargesNothing) {
  Play(kEnterAsAdult);
  // The player says no in the store's dialog, the store cancels by itself, the payment fails.
  Play("tap ダイヤ×300\ntap 購入する\nwait open standinstore\ntap キャンセル");
  Play("wait text 購入をキャンセルしました\ntap 閉じる");
  Play("store cancel\ntap 購入する\nwait text 購入をキャンセルしました\ntap 閉じる");
  Play("store fail\ntap 購入する\ntap 購入する\nwait text 購入をキャンセルしました\ntap 閉じる");
  Play(R"(expect charges 0
          expect paid-currency 0
          expect requests 0 shop/product/purchase
          expect requests 3 shop/product/error)");
}

BaseAppliPurchaseFinishPost Receipt(std::string transactionId, std::string state, std::string key) {
  StoreReceipt::PurchaseRecord record{
      .orderId = transactionId, .productId = "jp.ostrel.dia.300", .purchaseState = state};
  const std::string receipt = StoreReceipt::Make(key, record);
  BaseAppliPurchaseFinishPost body{.store = std::string(StoreReceipt::kStoreName),
                                   .transactionId = transactionId,
                                   .productId = "jp.ostrel.dia.300",
                                   .price = "600"};
  // The receipt's payload, as the client takes it out of the receipt.
  const auto at = receipt.find("\"Payload\":");
  body.payload = FromJson<std::string>(receipt.substr(at + 10, receipt.size() - at - 11));
  return body;
}

TEST_F(PaidShopServer, GrantsEachSignedTransactionOnce) {
  LogIn();
  const std::string key = BuildSettings::Current().storeReceiptKey;
  ASSERT_TRUE(Post(kShopProductPurchaseEndpoint, Receipt("T-1", "0", key)));
  ASSERT_TRUE(Post(kShopProductPurchaseEndpoint, Receipt("T-1", "0", key)));
  // Forged, unpaid, or for another product than the receipt says.
  EXPECT_FALSE(Post(kShopProductPurchaseEndpoint, Receipt("T-2", "0", std::string(64, 'a'))));
  EXPECT_FALSE(Post(kShopProductPurchaseEndpoint, Receipt("T-3", "4", key)));
  auto other = Receipt("T-4", "0", key);
  other.productId = "jp.ostrel.dia.2600";
  EXPECT_FALSE(Post(kShopProductPurchaseEndpoint, other));
  OnServer([](server::Call& call) { EXPECT_EQ(server::CurrencyOf(call.Me()).paid, 300); });
}

TEST_F(PaidShopServer, GrantsAReceiptOnlyToThePlayerWhoPresentsItFirst) {
  LogIn();
  const std::string key = BuildSettings::Current().storeReceiptKey;
  const auto receipt = Receipt("SI.0001-first", "0", key);
  ASSERT_TRUE(Post(kShopProductPurchaseEndpoint, receipt));
  LogIn();
  EXPECT_EQ(RefusalOf(kShopProductPurchaseEndpoint, receipt), 600201);
  OnServer([](server::Call& call) { EXPECT_EQ(server::CurrencyOf(call.Me()).paid, 0); });
  // Its own receipt is granted, once.
  ASSERT_TRUE(Post(kShopProductPurchaseEndpoint, Receipt("SI.0001-second", "0", key)));
  ASSERT_TRUE(Post(kShopProductPurchaseEndpoint, Receipt("SI.0001-second", "0", key)));
  OnServer([](server::Call& call) { EXPECT_EQ(server::CurrencyOf(call.Me()).paid, 300); });
}

// The list of redeemed receipts, as the server keeps it in its world.
struct RedeemedReceipt : BaseModel {
  std::string playerId;
  OSTREL_DERIVED_FIELDS(RedeemedReceipt, BaseModel, playerId)
};

TEST_F(PaidShopServer, RefusesAnotherPlayerAReceiptThatAnOlderServerGranted) {
  LogIn();
  const auto receipt = Receipt("SI.0000-0001", "0", BuildSettings::Current().storeReceiptKey);
  ASSERT_TRUE(Post(kShopProductPurchaseEndpoint, receipt));
  // A server of before kept the grant with the player alone.
  OnServer([](server::Call& call) { call.World().TableOf<RedeemedReceipt>().Clear(); });
  LogIn();
  EXPECT_EQ(RefusalOf(kShopProductPurchaseEndpoint, receipt), 600201);
  OnServer([](server::Call& call) { EXPECT_EQ(server::CurrencyOf(call.Me()).paid, 0); });
}

TEST_F(PaidShopServer, KeepsEachAgeBandToItsMonthlyLimit) {
  LogIn();
  const auto check = [this](const char* productId) {
    return Post(kShopProductCheckEndpoint, {.productId = productId}) ? 0
                                                                     : apiErrors.back().resultCode;
  };
  // Without a birthday nothing is sold; under 16, ¥5,000 a month.
  EXPECT_EQ(check("jp.ostrel.dia.300"), 600102);
  ASSERT_TRUE(Post(kBirthdayRegisterEndpoint, {.birthday = "2012-01-31"}));
  EXPECT_FALSE(Post(kBirthdayRegisterEndpoint, {.birthday = "1990-01-31"}));
  EXPECT_EQ(check("jp.ostrel.dia.2600"), 0);
  OnServer([](server::Call& call) { server::AddMonthlySpend(call, 4900); });
  EXPECT_EQ(check("jp.ostrel.dia.300"), 600101);
  Time::SkipWallClock(std::chrono::days(31));
  EXPECT_EQ(check("jp.ostrel.dia.300"), 0);
}

// The shop's birthday is a year and a month, as the last day of it; it sets the age band alone,
// and leaves the profile's birthday for the player to choose.
TEST_F(PaidShopServer, TakesABirthdayInTheMonthOfNowAndLeavesTheProfilesBirthday) {
  using AppliDateTimeUtil::DateTimeTostring;
  const std::string thisMonth =
      DateTimeTostring(AppliDateTimeUtil::GetServerDateTime(), "yyyy-MM") + "-01 00:00:00";
  const DateTime nextMonth = AppliDateTimeUtil::StringToDateTime(
      DateTimeTostring(AppliDateTimeUtil::StringToDateTime(thisMonth) + std::chrono::days(32),
                       "yyyy-MM") +
      "-01 00:00:00");
  LogIn();
  EXPECT_FALSE(
      Post(kBirthdayRegisterEndpoint, {.birthday = DateTimeTostring(nextMonth, "yyyy-MM-dd")}));
  EXPECT_TRUE(Post(kBirthdayRegisterEndpoint,
                   {.birthday = DateTimeTostring(nextMonth - std::chrono::days(1), "yyyy-MM-dd")}));
  EXPECT_EQ(ServerUser().birthday, "");
}

}  // namespace
}  // namespace ostrel
