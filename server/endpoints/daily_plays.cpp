// Buying more daily plays.
#include "data/api/endpoints/shop_endpoints.h"
#include "data/master/shop_tables.h"
#include "server/api/route.h"
#include "server/rules/costs.h"
#include "server/rules/daily_lives.h"
#include "server/rules/holdings.h"

namespace ostrel::server {
namespace {

// Sells extra daily plays for currency. GetPurchases answers with the purchase counters that
// TodaysLives yields, and Buy checks the offer's limit against the same counters, takes the price,
// and only then raises the purchase count and the play count.
ShopQuestInfoResponse GetPurchases(Call& call, const BaseAppliPostBody&) {
  return {.user_shop_quest_counter = TodaysLives(call).purchases.All()};
}

ShopQuestBuyResponse Buy(Call& call, const ShopQuestBuyPost& body) {
  const auto offer = MasterDataAccessor::shopQuest.Find(body.shopQuestId);
  Require(offer && body.number > 0, "no such offer");
  const DailyLives today = TodaysLives(call);
  int& bought = today.purchases.Obtain(&UserShopQuestCounterModel::shopQuestId, offer->id).count;
  // An upperLimit of 0 means no limit. With a limit of 5 and 3 bought, 2 more pass and 3 do not.
  Require(offer->upperLimit == 0 || body.number <= offer->upperLimit - bought, "sold out");

  Take(call, RewardType::CURRENCY, CurrencyOf(call.Me()).currencyId,
       std::int64_t{offer->price} * body.number);
  bought += body.number;
  today.plays->count += offer->effect * body.number;
  return {.user_quest_daily_chapter_counter = {today.plays}};
}

const Route kRoutes[] = {
    {kShopQuestInfoEndpoint, GetPurchases},
    {kShopQuestBuyEndpoint, Buy},
};

}  // namespace
}  // namespace ostrel::server
