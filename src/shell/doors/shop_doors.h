// The shop's popups that other features open, and what the home page sets going in the shop.
// src/app defines these, but for the chain of limited sales, which the shop defines: its own pay
// page starts it too.
#pragma once

#include "engine/core/task.h"

namespace ostrel {

struct ShopPurchase {
  int shopId = 0;
  int shopCommonId = 0;
  int shopStockId = 0;
};

}  // namespace ostrel

namespace ostrel::ShopDoor {

Task<> ShowShopBuyItemConfirmPopup(ShopPurchase purchase);

// Asks the store for its catalogue of products. Not waited for.
void InitializeStore();

}  // namespace ostrel::ShopDoor

namespace ostrel::ShopUtil {

// Shows the limited sales that the player's progress has triggered, if any. Not waited for.
void ShowLimitedSaleView();

}  // namespace ostrel::ShopUtil
