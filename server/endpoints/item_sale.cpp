// Selling items for the coin that the constant table names. What the coin's limit leaves no room
// for waits in the present box.
#include <algorithm>
#include <cstdint>

#include "data/api/endpoints/shop_endpoints.h"
#include "data/common/appli_enum/rewards.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/master/item_tables.h"
#include "server/api/route.h"
#include "server/rules/costs.h"
#include "server/rules/holdings.h"
#include "server/rules/rewards.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;

using AppliEnum::ReasonType;

// Refusals that the sale popup answers itself, with the text given.
constexpr int kNotForSale = 604001;
constexpr int kNothingChosen = 604002;
constexpr int kShortage = 604003;

// The items are taken first, then the price is split into what the coin's limit has room for and a
// rest that goes to the present box.
ShopSellResponse Sell(Call& call, const ShopSellPost& body) {
  const auto item = Master::item.Find(body.masterId);
  Require(item && item->sell > 0, "このアイテムは売却できません", kNotForSale);
  Require(body.quantity >= 1, "売却する数を選択してください", kNothingChosen);
  Require(ItemOf(call.Me(), item->id).number >= body.quantity, "アイテムが不足しています",
          kShortage);
  Take(call, RewardType::ITEM, item->id, body.quantity);

  const int coinId = ConstantMasterAccessor::GetIntValue(ConstantId::ITEM_SELL_COIN_ITEM_ID);
  const auto coin = Master::item.Get(coinId);
  // Multiplied in 64 bits: a price of 3,000 for 1,000,000 items makes 3,000,000,000, which a
  // 32-bit int cannot hold.
  const std::int64_t paid = static_cast<std::int64_t>(item->sell) * body.quantity;
  // Never below zero. A player already above the limit would otherwise have negative room, which
  // would make the direct payment negative and the present larger than the price.
  const std::int64_t room =
      std::max<std::int64_t>(0, coin->upperLimit - ItemOf(call.Me(), coinId).number);
  // With 500 to pay and room for 120, 120 are granted now and 380 become a present. With no room,
  // nothing is granted and all 500 wait.
  const std::int64_t now = std::min(paid, room);
  if (now > 0) Grant(call, RewardType::ITEM, coinId, static_cast<int>(now), ReasonType::SHOP_SELL);

  ShopSellResponse answer;
  if (paid > now) {
    UserPresentModel& present = call.Me().TableOf<UserPresentModel>().Add();
    present.reasonId = static_cast<int>(ReasonType::SHOP_SELL);
    present.message = "アイテム売却（所持上限を超えた分）";
    present.rewardTypeId = static_cast<int>(RewardType::ITEM);
    present.masterId = coinId;
    present.rewardNumber = static_cast<int>(std::min<std::int64_t>(paid - now, INT32_MAX));
    present.rewardAddedAt = call.NowText();
    // Filled only when a present was made; a sale that fits under the limit leaves this list
    // empty.
    answer.user_present = call.Me().TableOf<UserPresentModel>().Changed();
  }
  return answer;
}

const Route kRoutes[] = {{kShopSellEndpoint, Sell}};

}  // namespace
}  // namespace ostrel::server
