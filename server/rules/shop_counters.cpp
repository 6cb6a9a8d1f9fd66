/*
 * Counts a player's purchases of each shop stock and starts the daily ones again when they are
 * next read. ShopCounters brings all of the player's rows up to date before it hands out the
 * table, and ShopCounterOf and HasFreeBuy both go through it, so neither sees yesterday's counts.
 * Counters should therefore be reached through these functions and not straight from the table.
 */
#include "server/rules/shop_counters.h"

#include <fmt/format.h>

#include "data/common/appli_date_time_util.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/master/shop_tables.h"
#include "server/api/call.h"
#include "server/rules/game_day.h"

namespace ostrel::server {
namespace {

// The hyphens keep keys apart that would otherwise run together, such as 1, 12, 3 and 11, 2, 3.
std::string CounterId(int shopId, int shopCommonId, int shopStockId) {
  return fmt::format("{}-{}-{}", shopId, shopCommonId, shopStockId);
}

// When the game day after `now` begins.
std::string NextReset(DateTime now) {
  using namespace std::chrono;
  // GameDay counts days from 1970-01-01, as sys_days does. If the reset hour is 4, the game day of
  // 10 January gives "2027-01-11 04:00:00".
  const hours reset(ConstantMasterAccessor::GetIntValue(ConstantId::kDayResetHour));
  const sys_days tomorrow{days(GameDay(now) + 1)};
  return FormatDate(tomorrow + reset, "yyyy-MM-dd HH:mm:ss");
}

DtoPtr<DTOShopStock> StockOf(const UserShopCommonCounterModel& counter) {
  const auto& stocks = MasterDataAccessor::shopStock;
  if (!stocks.IsExists(counter.shopId, counter.shopCommonId)) return nullptr;
  for (const auto& stock : stocks.All(counter.shopId, counter.shopCommonId)) {
    if (stock->id == counter.shopStockId) return stock;
  }
  return nullptr;
}

// Does nothing until `resetAt` has passed. One reset is enough after several days away, as the
// next is reckoned from now. A row with no `resetAt` gets one and keeps its counts, and so does a
// row whose stock has left the master data.
void BringUpToDate(Call& call, UserShopCommonCounterModel& counter) {
  if (!counter.resetAt.empty() && !AppliDateTimeUtil::IsOver(counter.resetAt, call.Now())) {
    return;
  }
  if (const auto stock = StockOf(counter); stock && !counter.resetAt.empty()) {
    // The paid and free counts reset separately. For a stock with neither flag, `resetAt` moves on
    // and both counts stay for good.
    if (stock->isDaily != 0) counter.count = 0;
    if (stock->isDailyFree != 0) counter.freeCount = 0;
  }
  counter.resetAt = NextReset(call.Now());
}

}  // namespace

Table<UserShopCommonCounterModel> ShopCounters(Call& call) {
  const auto counters = call.Me().TableOf<UserShopCommonCounterModel>();
  for (const auto& counter : counters.All()) BringUpToDate(call, *counter);
  return counters;
}

UserShopCommonCounterModel& ShopCounterOf(Call& call, int shopId, int shopCommonId,
                                          int shopStockId) {
  const auto counters = ShopCounters(call);
  const std::string id = CounterId(shopId, shopCommonId, shopStockId);
  if (const auto counter = counters.Find(id)) return *counter;
  UserShopCommonCounterModel& counter = counters.Add(id);
  counter.shopId = shopId;
  counter.shopCommonId = shopCommonId;
  counter.shopStockId = shopStockId;
  // Set at once, because BringUpToDate would not clear the counts of a row whose `resetAt` is
  // empty.
  counter.resetAt = NextReset(call.Now());
  return counter;
}

bool HasFreeBuy(Call& call) {
  namespace Master = MasterDataAccessor;
  const auto isOpen = [&](const auto& row) {
    return AppliDateTimeUtil::IsBetween(row.startAt, row.endAt, call.Now());
  };
  const auto counters = ShopCounters(call);
  for (const auto& shop : Master::shop.All()) {
    if (!isOpen(*shop) || !Master::shopCommon.IsExists(shop->id)) continue;
    for (const auto& common : Master::shopCommon.All(shop->id)) {
      if (!isOpen(*common) || !Master::shopStock.IsExists(shop->id, common->id)) continue;
      for (const auto& stock : Master::shopStock.All(shop->id, common->id)) {
        if (stock->freeLimit == 0 || !isOpen(*stock)) continue;
        // Find and not ShopCounterOf, so that merely asking adds no rows. A stock without a row
        // has used none: with a limit of 1 that is 0 < 1, a free buy, until `freeCount` reaches 1.
        const auto counter = counters.Find(CounterId(shop->id, common->id, stock->id));
        if ((counter ? counter->freeCount : 0) < stock->freeLimit) return true;
      }
    }
  }
  return false;
}

}  // namespace ostrel::server
