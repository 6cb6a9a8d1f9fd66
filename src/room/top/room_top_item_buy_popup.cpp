#include "room/top/room_top_item_buy_popup.h"

#include "engine/scene/register.h"
#include "room/room_screens.h"
#include "shell/popup/appli_ui_popup_manager.h"

namespace ostrel {

OSTREL_REGISTER(RoomTopItemBuyPopup, OnClickBuyAndStockButton, OnClickBuyAndArrangeButton);

// Closes whatever came of it: a refused or cancelled purchase places nothing.
Task<> RoomTopItemBuyPopup::OnClickBuyAndStockButton() {
  co_await BuyTask();
  Close(true);
}

Task<> RoomTopItemBuyPopup::OnClickBuyAndArrangeButton() {
  const bool isBought = co_await BuyTask();
  Close(true);
  if (isBought && _arrangeCallback) _arrangeCallback();
}

Task<> ShowRoomTopItemBuyPopup(ShopPurchase purchase, std::function<void()> arrangeCallback) {
  const auto popup =
      co_await AppliUiPopupManager::Show<RoomTopItemBuyPopup>(RoomTopItemBuyPopup::kPrefab);
  if (!popup) co_return;
  popup->Initialize({purchase.shopId, purchase.shopCommonId, purchase.shopStockId});
  popup->SetArrangeCallback(std::move(arrangeCallback));
}

}  // namespace ostrel
