// The rows that count what a player has. Each is added, at 0, when first asked for.
#pragma once

#include "data/api/models/event_models.h"
#include "data/api/models/item_models.h"

namespace ostrel::server {

class Player;

UserCurrencyModel& CurrencyOf(Player& player);
UserItemModel& ItemOf(Player& player, int itemId);
UserRecoveryModel& RecoveryOf(Player& player, int recoveryId);
EventItemModel& EventItemOf(Player& player, int eventId, int itemId);

}  // namespace ostrel::server
