#include "room/top/room_top_item_buy_popup.h"

#include "engine/scene/register.h"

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

}  // namespace ostrel
