// The shop's popups that other features open.
#pragma once

#include "engine/core/task.h"

namespace ostrel {

struct ShopPurchase {
  int shopId = 0;
  int shopCommonId = 0;
  int shopStockId = 0;
};

Task<> ShowShopBuyItemConfirmPopup(ShopPurchase purchase);

}  // namespace ostrel
