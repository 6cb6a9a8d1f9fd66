/*
 * Holds the latest balance and the purchase counters by product id, and hands each new balance to
 * the observers.
 */
#include "data/stores/user_currency.h"

#include "data/stores/server_obverver.h"

namespace ostrel {

void UserCurrency::UpdateCurrency(const Rows<UserCurrencyModel>& list) {
  if (list.empty()) return;
  _model = list.front();
  ServerObverver::UserCurrency::Currency.Set(_model);
}

Row<UserShopProductCounterModel> UserCurrency::GetProductCounter(int productId) const {
  const auto found = _shopProductCounterMap.find(productId);
  return found == _shopProductCounterMap.end() ? nullptr : found->second;
}

void UserCurrency::UpdateCounter(const Rows<UserShopProductCounterModel>& counter, bool clean) {
  // Without clean the rows are merged: a listed product gets its new counter, and the others keep
  // theirs.
  if (clean) _shopProductCounterMap.clear();
  for (const auto& row : counter) _shopProductCounterMap[row->shopProductId] = row;
}

}  // namespace ostrel
