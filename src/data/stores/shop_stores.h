// The stores that count what the player has bought, drawn or watched where the server limits it.
#pragma once

#include <map>
#include <tuple>

#include "data/api/models/shop_models.h"
#include "data/stores/base_local_data.h"
#include "data/stores/server_data.h"

namespace ostrel {

class UserShop {
 public:
  // Null while the server has sent no counter of that stock.
  Row<UserShopCommonCounterModel> GetCommonCounter(int shopId, int commonId, int stockId) const;
  void UpdateCommonCounter(const Rows<UserShopCommonCounterModel>& commonCounters);

  // What has opened limited offers in the paid shop.
  const Rows<UserShopProductTriggerModel>& ProductTriggers() const { return _productTriggers; }
  // Replaces them all.
  void UpdateProductTrigger(const Rows<UserShopProductTriggerModel>& triggers) {
    _productTriggers = triggers;
  }

 private:
  std::map<std::tuple<int, int, int>, Row<UserShopCommonCounterModel>> _commonCounterMaps;
  Rows<UserShopProductTriggerModel> _productTriggers;
};

class UserGachaCount : public BaseLocalData<UserGachaCountModel> {
 public:
  Row<UserGachaCountModel> GetByMasterIds(int gachaId, int gachaDetailId);
  int GetDrawCount(int gachaId, int gachaDetailId);
  int GetFreeDrawCount(int gachaId, int gachaDetailId);
};

class UserAdMovie : public BaseLocalData<UserAdMovieModel> {
 public:
  int GetCount(int adMovieId);
};

}  // namespace ostrel
