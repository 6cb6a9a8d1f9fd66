/*
 * Finds or makes the row of one holding and returns a reference to it, through which callers read
 * and change the count.
 */
#include "server/rules/holdings.h"

#include "data/master/item_tables.h"
#include "server/state/row_owner.h"

namespace ostrel::server {

UserCurrencyModel& CurrencyOf(Player& player) {
  // The client knows only one currency.
  const int currencyId = MasterDataAccessor::currency.All().front()->id;
  return player.TableOf<UserCurrencyModel>().Obtain(&UserCurrencyModel::currencyId, currencyId);
}

UserItemModel& ItemOf(Player& player, int itemId) {
  return player.TableOf<UserItemModel>().Obtain(&UserItemModel::itemId, itemId);
}

UserRecoveryModel& RecoveryOf(Player& player, int recoveryId) {
  return player.TableOf<UserRecoveryModel>().Obtain(&UserRecoveryModel::recoveryId, recoveryId);
}

EventItemModel& EventItemOf(Player& player, int eventId, int itemId) {
  const auto items = player.TableOf<EventItemModel>();
  // Obtain matches a single field, but the same item id may occur in several events, so both ids
  // are compared by hand.
  for (const auto& item : items.All()) {
    if (item->eventId == eventId && item->itemId == itemId) return *item;
  }
  EventItemModel& item = items.Add();
  item.eventId = eventId;
  item.itemId = itemId;
  return item;
}

}  // namespace ostrel::server
