/*
 * Posts exchange buys to the server and checks what they cost, grant and count. Each test starts
 * from a logged-in player whose balances are written straight into the server's rows, and most
 * balances are read back the same way rather than from the client. Counters persist from buy to
 * buy, so the order of posts within a test matters. Where a test needs a stock afresh, it skips a
 * day or clears the counter table.
 */
#include "data/api/endpoints/shop_endpoints.h"
#include "data/api/models/card_models.h"
#include "data/api/models/item_models.h"
#include "data/common/reward_type.h"
#include "engine/core/time.h"
#include "server/api/call.h"
#include "server/rules/holdings.h"
#include "tests/fixtures/server_test.h"

namespace ostrel {
namespace {

using server::Call;

// The sample shops: goods for room coins, treats and a daily free bag for coins, cards for star
// points, and a lottery among room goods.
constexpr int kRoomCoin = 140001002;
constexpr int kStarPoint = 140012001;
constexpr int kCoin = 140001001;
// The bodies are constant and buy one each; a test that needs another number changes a copy.
const ShopCommonBuyPost kPenlight{.shopId = 1, .shopCommonId = 1, .shopStockId = 1, .number = 1};
const ShopCommonBuyPost kRoomLottery{.shopId = 1, .shopCommonId = 1, .shopStockId = 7, .number = 1};
const ShopCommonBuyPost kDailyBag{.shopId = 2, .shopCommonId = 1, .shopStockId = 1, .number = 1};
const ShopCommonBuyPost kWakabaCard{.shopId = 4, .shopCommonId = 1, .shopStockId = 3, .number = 1};
const ShopCommonBuyPost kFreeDailyBag{
    .shopId = 2, .shopCommonId = 1, .shopStockId = 1, .number = 1, .isFree = true};
// Free exchanges are watched on one video, and stamina on another.
constexpr int kExchangeVideo = 2;
constexpr int kStaminaVideo = 1;

class ExchangeShop : public ServerTest {
 protected:
  // The balances fit the sums below: three penlights take 1000 room coins to 700, six lottery
  // draws take them to 100, and three cards use up all 900 star points.
  void SetUp() override {
    LogIn();
    OnServer([](Call& call) {
      server::ItemOf(call.Me(), kRoomCoin).number = 1000;
      server::ItemOf(call.Me(), kStarPoint).number = 900;
      server::ItemOf(call.Me(), kCoin).number = 5000;
    });
  }

  // True when the server accepts the video; a refused post answers null.
  bool Watch(int adMovieId) {
    return Post(kAdMovieCompleteEndpoint, {.adMovieId = adMovieId}) != nullptr;
  }

  // Copies the number out within the server call, so each use reads the balance as it stands at
  // that moment.
  int Held(int itemId) {
    int number = 0;
    OnServer([&](Call& call) { number = server::ItemOf(call.Me(), itemId).number; });
    return number;
  }

  // Matches on the stock id alone, not on the shop, and gives null when the answer carries no
  // counter for that stock.
  static Row<UserShopCommonCounterModel> CounterOf(const ShopCommonBuyResponse& answer,
                                                   int stockId) {
    for (const auto& counter : answer.user_shop_common_counter) {
      if (counter->shopStockId == stockId) return counter;
    }
    return nullptr;
  }
};

TEST_F(ExchangeShop, RefusesWhatTheCounterDoesNotOffer) {
  // The balance covers some of these, so that the refusal is due to the rule and not to a lack of
  // coins: six penlights at 100 cost 600 of the 1000 room coins, and two draws at 150 cost 300.
  const ShopCommonBuyPost refused[] = {
      {.shopId = 9, .shopCommonId = 1, .shopStockId = 1, .number = 1},
      {.shopId = 1, .shopCommonId = 1, .shopStockId = 99, .number = 1},
      {.shopId = 1, .shopCommonId = 1, .shopStockId = 1, .number = 0},
      {.shopId = 1, .shopCommonId = 1, .shopStockId = 1, .number = 100},
      // Five are allowed in all.
      {.shopId = 1, .shopCommonId = 1, .shopStockId = 1, .number = 6},
      {.shopId = 1, .shopCommonId = 1, .shopStockId = 7, .number = 2},
      // Free buys only where the stock allows them.
      {.shopId = 1, .shopCommonId = 1, .shopStockId = 1, .number = 1, .isFree = true},
      {.shopId = 2, .shopCommonId = 1, .shopStockId = 1, .number = 2, .isFree = true},
      // Five thousand coins buy one lesson set, not two.
      {.shopId = 2, .shopCommonId = 1, .shopStockId = 4, .number = 2},
  };
  for (const auto& body : refused) {
    EXPECT_FALSE(Post(kShopCommonBuyEndpoint, body)) << body.shopId << "/" << body.shopStockId;
  }
  // Read after all the refusals, so a single one that took coins would show here.
  EXPECT_EQ(Held(kRoomCoin), 1000);
  EXPECT_EQ(Held(kCoin), 5000);
}

TEST_F(ExchangeShop, ABuySpendsCountsAndGrants) {
  auto body = kPenlight;
  body.number = 3;
  const auto answer = Post(kShopCommonBuyEndpoint, body);
  ASSERT_TRUE(answer);
  EXPECT_EQ(CounterOf(*answer, 1)->count, 3);
  ASSERT_EQ(answer->reward.size(), 1u);
  EXPECT_EQ(answer->reward[0]->number, 3);
  EXPECT_EQ(Held(kRoomCoin), 700);
  // What is spent stays a row, so that the client's merge sees it go down.
  ASSERT_EQ(answer->user_item.size(), 1u);
  EXPECT_EQ(answer->user_item[0]->number, 700);

  // Three more would make six, over the limit of five, though 700 coins would pay for them. The
  // refusal must leave the count at 3, or the two that follow would not fit.
  body.number = 3;
  EXPECT_FALSE(Post(kShopCommonBuyEndpoint, body));
  body.number = 2;
  EXPECT_TRUE(Post(kShopCommonBuyEndpoint, body));
  EXPECT_EQ(Post(kShopCommonInfoEndpoint, {.shopId = 1, .shopCommonId = 1})
                ->user_shop_common_counter.front()
                ->count,
            5);
}

// Free diamonds neither pay for such a stock nor make up for a shortage. With 0 purchased and 1000
// free the buy is refused and nothing moves; with 500 purchased it passes, takes exactly those and
// leaves the 1000 alone.
TEST_F(ExchangeShop, AStockForPurchasedDiamondsTakesOnlyThem) {
  const ShopCommonBuyPost stardust{.shopId = 3, .shopCommonId = 1, .shopStockId = 3, .number = 1};
  // Reads both balances in one server call and returns copies, so a later buy does not change a
  // pair already taken.
  const auto holding = [this] {
    UserCurrencyModel currency;
    OnServer([&](Call& call) { currency = server::CurrencyOf(call.Me()); });
    return std::pair{currency.paid, currency.free};
  };
  OnServer([](Call& call) {
    server::CurrencyOf(call.Me()).paid = 0;
    server::CurrencyOf(call.Me()).free = 1000;
  });
  EXPECT_FALSE(Post(kShopCommonBuyEndpoint, stardust));
  EXPECT_EQ(holding(), std::pair(0, 1000));

  OnServer([](Call& call) { server::CurrencyOf(call.Me()).paid = 500; });
  EXPECT_TRUE(Post(kShopCommonBuyEndpoint, stardust));
  EXPECT_EQ(holding(), std::pair(0, 1000));
}

TEST_F(ExchangeShop, TheDailyBagIsFreeOnceADayAndSoldOutUntilTomorrow) {
  ASSERT_TRUE(Watch(kExchangeVideo));
  const auto free = Post(kShopCommonBuyEndpoint, kFreeDailyBag);
  ASSERT_TRUE(free);
  EXPECT_EQ(CounterOf(*free, 1)->freeCount, 1);
  EXPECT_EQ(Held(kCoin), 5000);
  // A second video is watched so that the refusal can only come from the free buy already used
  // today, not from a missing video.
  ASSERT_TRUE(Watch(kExchangeVideo));
  EXPECT_FALSE(Post(kShopCommonBuyEndpoint, kFreeDailyBag));

  // Free and paid buys are counted apart: after the free one, all three paid ones still fit, and
  // only the fourth is refused.
  auto paid = kDailyBag;
  paid.number = 3;
  EXPECT_TRUE(Post(kShopCommonBuyEndpoint, paid));
  paid.number = 1;
  EXPECT_FALSE(Post(kShopCommonBuyEndpoint, paid));

  // The new day keeps the counter's row and reads both its counts as 0, so the stock can be bought
  // again without clearing anything.
  Time::SkipWallClock(std::chrono::days(1));
  const auto counters = Post(kShopCommonInfoEndpoint, {.shopId = 2, .shopCommonId = 1});
  ASSERT_EQ(counters->user_shop_common_counter.size(), 1u);
  EXPECT_EQ(counters->user_shop_common_counter[0]->count, 0);
  EXPECT_EQ(counters->user_shop_common_counter[0]->freeCount, 0);
  EXPECT_TRUE(Post(kShopCommonBuyEndpoint, paid));
}

TEST_F(ExchangeShop, AFreeBuySpendsAVideoWatchedForItTheSameDay) {
  // Neither no video nor one watched for stamina will do.
  EXPECT_FALSE(Post(kShopCommonBuyEndpoint, kFreeDailyBag));
  // Stamina starts from 0 so that what a video restores can be read off directly.
  OnServer([](Call& call) { call.Me().User().stamina = 0; });
  ASSERT_TRUE(Watch(kStaminaVideo));
  EXPECT_FALSE(Post(kShopCommonBuyEndpoint, kFreeDailyBag));

  // A video watched for it restores no stamina, and does not carry over to tomorrow.
  ASSERT_TRUE(Watch(kExchangeVideo));
  // The 20 come from the stamina video. Had the exchange video restored any, the sum would be
  // higher.
  EXPECT_EQ(ServerUser().stamina, 20);
  // No free bag was taken yesterday, so the refusal is due to the video's age and not to the daily
  // count. A video watched today then opens the buy.
  Time::SkipWallClock(std::chrono::days(1));
  EXPECT_FALSE(Post(kShopCommonBuyEndpoint, kFreeDailyBag));
  ASSERT_TRUE(Watch(kExchangeVideo));
  const auto free = Post(kShopCommonBuyEndpoint, kFreeDailyBag);
  ASSERT_TRUE(free);
  EXPECT_EQ(CounterOf(*free, 1)->freeCount, 1);
}

TEST_F(ExchangeShop, ALotteryGrantsOnePrizeOfItsTable) {
  // Which prize comes is left open, so each draw is checked against the whole set of prizes rather
  // than one id. Six draws at 150 spend 900 and leave 100.
  for (int draw = 0; draw < 6; ++draw) {
    const auto answer = Post(kShopCommonBuyEndpoint, kRoomLottery);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->reward.size(), 1u);
    const RewardModel& prize = *answer->reward[0];
    EXPECT_EQ(prize.type, static_cast<int>(RewardType::ROOMITEM));
    EXPECT_TRUE(prize.masterId == 1001 || (prize.masterId >= 1004 && prize.masterId <= 1006))
        << prize.masterId;
  }
  EXPECT_EQ(Held(kRoomCoin), 100);
}

TEST_F(ExchangeShop, ACardThatIsHeldRaisesItsSkillAndAtTheTopComesAsItsScore) {
  const auto first = Post(kShopCommonBuyEndpoint, kWakabaCard);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->reward[0]->type, static_cast<int>(RewardType::CARD));

  // The stock is sold out; a second stock of the same card stands in for it.
  OnServer([](Call& call) { call.Me().TableOf<UserShopCommonCounterModel>().Clear(); });
  const auto second = Post(kShopCommonBuyEndpoint, kWakabaCard);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->reward[0]->type, static_cast<int>(RewardType::CARD));
  // The second copy adds no card: the answer holds one card row, with its skill raised from 1 to
  // 2.
  ASSERT_EQ(second->user_card.size(), 1u);
  EXPECT_EQ(second->user_card[0]->skillLevel, 2);

  // The skill is set to the top by hand, which saves buying the card up level by level. The
  // counter is cleared again because the previous buy sold the stock out.
  OnServer([](Call& call) {
    call.Me().TableOf<UserShopCommonCounterModel>().Clear();
    call.Me().TableOf<UserCardModel>().FindBy(&UserCardModel::cardId, 303103)->skillLevel = 10;
  });
  const auto third = Post(kShopCommonBuyEndpoint, kWakabaCard);
  ASSERT_TRUE(third);
  // The reward names the item that is granted, and its converted fields keep the card it stands
  // for, so the client can show both.
  const RewardModel& score = *third->reward[0];
  EXPECT_EQ(score.type, static_cast<int>(RewardType::ITEM));
  EXPECT_EQ(score.masterId, 140008003);
  EXPECT_EQ(score.typeConverted, static_cast<int>(RewardType::CARD));
  EXPECT_EQ(score.masterIdConverted, 303103);
  // Three buys at 300 spend all 900, so the buy that was converted cost the full price too.
  EXPECT_EQ(Held(kStarPoint), 0);
}

}  // namespace
}  // namespace ostrel
