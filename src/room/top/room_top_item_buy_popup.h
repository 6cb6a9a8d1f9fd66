// The shop's exchange of a room's good, which can buy it for the stock or buy it and place it at
// once.
#pragma once

#include <functional>

#include "shop/shop_buy_item_confirm_popup.h"

namespace ostrel {

class RoomTopItemBuyPopup : public ShopBuyItemConfirmPopup {
  OSTREL_COMPONENT(RoomTopItemBuyPopup, ShopBuyItemConfirmPopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/room/top/popup/roomtopitembuypopup_prefab";

  void SetArrangeCallback(std::function<void()> arrangeCallback) {
    _arrangeCallback = std::move(arrangeCallback);
  }

 private:
  Task<> OnClickBuyAndStockButton();
  Task<> OnClickBuyAndArrangeButton();

  std::function<void()> _arrangeCallback;
};

}  // namespace ostrel
