// How often a player has bought each stock of the exchange shops. A daily stock's count, and a
// daily free allowance, begin again with each game day.
#pragma once

#include "data/api/models/shop_models.h"
#include "server/state/table.h"

namespace ostrel::server {

class Call;

// Every counter, each brought up to today first.
Table<UserShopCommonCounterModel> ShopCounters(Call& call);
// Added at 0 when the player has never bought the stock.
UserShopCommonCounterModel& ShopCounterOf(Call& call, int shopId, int shopCommonId,
                                          int shopStockId);
// Whether an open stock of an open counter still has a free buy today.
bool HasFreeBuy(Call& call);

}  // namespace ostrel::server
