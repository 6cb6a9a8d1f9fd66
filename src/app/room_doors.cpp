// The room's popups that other features open.
#include "shell/doors/room_doors.h"

#include "room/top/room_top_item_buy_popup.h"
#include "shell/popup/appli_ui_popup_manager.h"

namespace ostrel {

// Completes once the popup is set up, without waiting for the purchase or the closing. If the
// popup does not open, `arrangeCallback` is dropped and never called.
Task<> RoomDoor::ShowRoomTopItemBuyPopup(ShopPurchase purchase,
                                         std::function<void()> arrangeCallback) {
  const auto popup =
      co_await AppliUiPopupManager::Show<RoomTopItemBuyPopup>(RoomTopItemBuyPopup::kPrefab);
  if (!popup) co_return;
  popup->Initialize({purchase.shopId, purchase.shopCommonId, purchase.shopStockId});
  popup->SetArrangeCallback(std::move(arrangeCallback));
}

}  // namespace ostrel
