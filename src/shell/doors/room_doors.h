// The room's popups that other features open. They belong to the room, so src/app defines these.
#pragma once

#include <functional>

#include "shell/doors/shop_doors.h"

namespace ostrel::RoomDoor {

// Buys a good; `arrangeCallback` runs when the player chooses to place it at once.
Task<> ShowRoomTopItemBuyPopup(ShopPurchase purchase, std::function<void()> arrangeCallback);

}  // namespace ostrel::RoomDoor
