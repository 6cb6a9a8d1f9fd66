// The store of the player's diamonds, and of how often each product of the paid shop was bought.
#pragma once

#include <map>

#include "data/api/models/item_models.h"
#include "data/api/models/shop_models.h"
#include "data/stores/server_data.h"

namespace ostrel {

class UserCurrency {
 public:
  // Never null.
  Row<UserCurrencyModel> GetData() const { return _model; }
  int GetTotalCurrency() const { return _model->paid + _model->free; }
  int GetPaidCurrency() const { return _model->paid; }
  int GetFreeCurrency() const { return _model->free; }
  void UpdateCurrency(const Rows<UserCurrencyModel>& list);

  // How often a product of the paid shop was bought; null when the server has not said.
  Row<UserShopProductCounterModel> GetProductCounter(int productId) const;
  void UpdateCounter(const Rows<UserShopProductCounterModel>& counter, bool clean);

  // The player's age band, a row of the birthday table; 0 until the server reports it.
  int purchaseBirthdayMasterId = 0;

 private:
  Row<UserCurrencyModel> _model = MakeRow(UserCurrencyModel());
  std::map<int, Row<UserShopProductCounterModel>> _shopProductCounterMap;
};

}  // namespace ostrel
