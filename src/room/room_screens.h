// The room's popups that other features open.
#pragma once

#include <functional>

#include "shop/shop_screens.h"

namespace ostrel {

// Buys a good; `arrangeCallback` runs when the player chooses to place it at once.
Task<> ShowRoomTopItemBuyPopup(ShopPurchase purchase, std::function<void()> arrangeCallback);

}  // namespace ostrel
