// The exchange shops: what a player has bought, and buying, a lottery's draw included.
#include <algorithm>
#include <vector>

#include "data/api/endpoints/shop_endpoints.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/rewards.h"
#include "data/master/card_skill_tables.h"
#include "data/master/card_tables.h"
#include "data/master/item_tables.h"
#include "data/master/shop_tables.h"
#include "data/rules/data_convert_util.h"
#include "server/api/route.h"
#include "server/rules/costs.h"
#include "server/rules/rewards.h"
#include "server/rules/shop_counters.h"
#include "server/rules/videos.h"
#include "server/rules/weighted_pick.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;

// Shows what a player has bought at a shop's counter and carries out purchases there. Buy has
// OpenStock find the stock and check that it is on sale, then checks the limits, takes the price
// or a watched video, and raises the matching count. Last, GrantGoods hands out the stock's own
// rewards or, for a lottery, those of the prize from DrawPrize. Cards among them go through
// GrantCard, which may raise a skill or give an item instead.
constexpr auto kReason = AppliEnum::ReasonType::SHOP_COMMON;
// What the client's count chooser allows at once.
constexpr int kMostAtOnce = 99;

// Both ids must match, so the answer covers each stock of this counter that has a row. Buy answers
// with it too, after raising its count.
Rows<UserShopCommonCounterModel> CountersOf(Call& call, int shopId, int shopCommonId) {
  auto counters = ShopCounters(call).All();
  std::erase_if(counters, [&](const auto& counter) {
    return counter->shopId != shopId || counter->shopCommonId != shopCommonId;
  });
  return counters;
}

ShopCommonInfoResponse GetPurchases(Call& call, const ShopCommonInfoPost& body) {
  return {.user_shop_common_counter = CountersOf(call, body.shopId, body.shopCommonId)};
}

bool IsOpen(const auto& row, Call& call) {
  return AppliDateTimeUtil::IsBetween(row.startAt, row.endAt, call.Now());
}

// A stock that is on sale now, at a counter and in a shop that are open.
const DTOShopStock& OpenStock(Call& call, const ShopCommonBuyPost& body) {
  const auto shop = Master::shop.Find(body.shopId);
  Require(shop && IsOpen(*shop, call), "this shop is closed");
  // Existence is checked first because the result of Find below is dereferenced at once.
  Require(Master::shopCommon.IsExists(body.shopId) &&
              Master::shopCommon.IsExistsId(body.shopId, body.shopCommonId),
          "no such counter");
  Require(IsOpen(*Master::shopCommon.Find(body.shopId, body.shopCommonId), call),
          "this counter is closed");
  Require(Master::shopStock.IsExists(body.shopId, body.shopCommonId), "no such stock");
  for (const auto& stock : Master::shopStock.All(body.shopId, body.shopCommonId)) {
    if (stock->id != body.shopStockId) continue;
    Require(IsOpen(*stock, call), "this stock is not on sale");
    return *stock;
  }
  Require(false, "no such stock");
  // Require(false) already ends the request; the throw closes the path for the compiler, as the
  // function has to return a reference.
  throw std::logic_error("unreachable");
}

// A card that the player has raises its live skill; at the highest skill it comes as the score of
// its rarity.
void GrantCard(Call& call, int cardId, int number) {
  const auto card = Master::card.Get(cardId);
  // Copies are handled one by one, with a fresh lookup each time, since one copy can change what
  // the next becomes. With skillLevel 4, a highest level of 5 and number 3, the first copy raises
  // the skill and the other two become items.
  for (int i = 0; i < number; ++i) {
    const auto owned = call.Me().TableOf<UserCardModel>().FindBy(&UserCardModel::cardId, cardId);
    // A row with a totalCount of 0 counts as not owned, so this copy raises no skill.
    if (!owned || owned->totalCount == 0) {
      Grant(call, RewardType::CARD, cardId, 1, kReason);
      continue;
    }
    const auto maxLevel = CardSkillIngameLiveLevelMasterAccessor::GetMaxSkillLevelData(*card);
    // A card without level data fails this test as well and comes as an item.
    if (maxLevel && owned->skillLevel < maxLevel->level) {
      ++owned->skillLevel;
      Grant(call, RewardType::CARD, cardId, 1, kReason);
      continue;
    }
    const auto items = Master::item.All();
    const auto score = std::ranges::find_if(items, [&](const auto& item) {
      return item->type == "CardSkillLevelUp" && item->rarity == card->rarity;
    });
    Require(score != items.end(), "no score for this rarity", ResultCode::kServerFault);
    // The converted fields keep which card this item was given for.
    Grant(call, {.type = static_cast<int>(RewardType::ITEM),
                 .masterId = (*score)->id,
                 .number = 1,
                 .reasonId = static_cast<int>(kReason),
                 .typeConverted = static_cast<int>(RewardType::CARD),
                 .masterIdConverted = cardId,
                 .numberConverted = 1});
  }
}

void GrantGoods(Call& call, const std::string& rewards, int times) {
  for (const auto& reward : DataConvertUtil::RewardList(rewards).rewardList) {
    if (reward.rewardType == RewardType::CARD) {
      GrantCard(call, reward.masterId, reward.number * times);
    } else {
      Grant(call, reward.rewardType, reward.masterId, reward.number * times, kReason);
    }
  }
}

// A rarity by its rate, then a prize of that rarity by its weight.
const DTOShopLotteryReward& DrawPrize(Call& call, int lotteryId) {
  Require(Master::shopLotteryRarity.IsExists(lotteryId) &&
              Master::shopLotteryReward.IsExists(lotteryId),
          "a lottery without prizes", ResultCode::kServerFault);
  const auto rarityRows = Master::shopLotteryRarity.All(lotteryId);
  std::vector<const DTOShopLotteryRarity*> rarities;
  for (const auto& row : rarityRows) rarities.push_back(row.get());
  // The rarity is settled first, so a prize's chance is its rarity's share times its own share
  // within that rarity. With rates of 90 and 10, two equally weighted prizes of the second rarity
  // come up 5 times in 100 each.
  const int rarity = Pick(call, rarities, [](const auto& row) { return row.rate; })->rarity;

  const auto prizeRows = Master::shopLotteryReward.All(lotteryId);
  std::vector<const DTOShopLotteryReward*> prizes;
  for (const auto& row : prizeRows) {
    if (row->rarity == rarity) prizes.push_back(row.get());
  }
  Require(!prizes.empty(), "a rarity without prizes", ResultCode::kServerFault);
  // The reference outlives the local lists, so it relies on the master table keeping its rows.
  return *Pick(call, prizes, [](const auto& row) { return row.pickupMultiplier; });
}

// A stock for purchased currency only is paid with purchased currency, as the client counts it.
void TakePrice(Call& call, const DTOShopStock& stock, int times) {
  // Only the currency entries of a paid stock need other treatment, so an ordinary stock hands
  // over its whole price list at once.
  if (stock.isPaid == 0) return TakeAll(call, stock.consumeItem, times);
  for (const auto& entry : DataConvertUtil::RewardList(stock.consumeItem, false).rewardList) {
    if (entry.rewardType == RewardType::CURRENCY) {
      TakePaidCurrency(call, std::int64_t{entry.number} * times);
    } else {
      Take(call, entry.rewardType, entry.masterId, std::int64_t{entry.number} * times,
           entry.eventId);
    }
  }
}

ShopCommonBuyResponse Buy(Call& call, const ShopCommonBuyPost& body) {
  const DTOShopStock& stock = OpenStock(call, body);
  // This is a reference to the counter row, so the increments below change the row itself.
  UserShopCommonCounterModel& counter =
      ShopCounterOf(call, body.shopId, body.shopCommonId, body.shopStockId);
  const bool isLottery = stock.lotteryId != 0;
  if (body.isFree) {
    // A free buy follows a watched video, one at a time.
    Require(body.number == 1, "one free buy at a time");
    // Free buys have their own count and limit and use up nothing of upperLimit.
    Require(counter.freeCount < stock.freeLimit, "no free buys are left");
    SpendExchangeVideo(call);
    ++counter.freeCount;
  } else {
    Require(body.number >= 1 && body.number <= kMostAtOnce, "no such number");
    Require(!isLottery || body.number == 1, "one draw at a time");
    // An upperLimit below 1 means no limit. With a limit of 10 and a count of 8, 2 more pass and 3
    // do not.
    Require(stock.upperLimit < 1 || counter.count + body.number <= stock.upperLimit, "sold out");
    // Payment comes before the count and the goods, so a price that is refused leaves both
    // untouched.
    TakePrice(call, stock, body.number);
    counter.count += body.number;
  }
  if (isLottery) {
    GrantGoods(call, DrawPrize(call, stock.lotteryId).rewards, 1);
  } else {
    // A free buy has passed the check for a number of 1, so it grants the rewards once.
    GrantGoods(call, stock.rewards, body.number);
  }
  return {.user_shop_common_counter = CountersOf(call, body.shopId, body.shopCommonId)};
}

const Route kRoutes[] = {
    {kShopCommonInfoEndpoint, GetPurchases},
    {kShopCommonBuyEndpoint, Buy},
};

}  // namespace
}  // namespace ostrel::server
