/*
 * Writes one history row for a change of currency that has already been made.
 */
#include "server/rules/currency_history.h"

#include "data/api/models/shop_models.h"
#include "server/api/call.h"
#include "server/rules/holdings.h"

namespace ostrel::server {

void RecordCurrency(Call& call, int paidChange, int freeChange, int reasonId) {
  if (paidChange == 0 && freeChange == 0) return;
  Player& player = call.Me();
  const UserCurrencyModel& currency = CurrencyOf(player);
  UserHistoryCurrencyModel& entry = player.TableOf<UserHistoryCurrencyModel>().Add();
  entry.currencyId = currency.currencyId;
  entry.paidTransaction = paidChange;
  entry.freeTransaction = freeChange;
  // The balances are those after the change, so a caller must update the currency row first and
  // call this second.
  entry.paidBalance = currency.paid;
  entry.freeBalance = currency.free;
  entry.reasonId = reasonId;
  entry.createdAt = call.NowText();
}

}  // namespace ostrel::server
