// What the home page sets going in the shop. Neither is waited for.
#pragma once

namespace ostrel {

// Asks the store for its catalogue of products.
void InitializeStore();

namespace ShopUtil {

// Shows the limited sales that the player's progress has triggered, if any.
void ShowLimitedSaleView();

}  // namespace ShopUtil
}  // namespace ostrel
