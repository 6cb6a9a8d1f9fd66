// The paid shop's side of a player: what was bought, what the age band may still spend this
// month, and the limited offers that the player's progress has opened.
#pragma once

#include "data/api/models/shop_models.h"

namespace ostrel {
struct DTOShopProduct;
}

namespace ostrel::server {

class Call;

// How often each product was bought; a daily product counts today's alone.
Rows<UserShopProductCounterModel> ProductCounters(Call& call);
int TimesBought(Call& call, const DTOShopProduct& product);
void CountPurchase(Call& call, const DTOShopProduct& product);

// In yen, this calendar month.
int MonthlySpend(Call& call);
void AddMonthlySpend(Call& call, int yen);

// 0 while the player has given no birthday.
int AgeBandOf(Call& call);
Rows<BirthdayModel> AgeBands(Call& call);

// Opens the offers whose conditions are now met, and gives those that have not expired.
Rows<UserShopProductTriggerModel> OpenProductTriggers(Call& call);

}  // namespace ostrel::server
