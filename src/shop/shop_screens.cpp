/*
 * Opens the confirm popup for one exchange purchase and hands it the three ids.
 */
#include "shop/shop_screens.h"

#include "shell/popup/appli_ui_popup_manager.h"
#include "shop/exchange/shop_confirm_popups.h"

namespace ostrel {

Task<> ShowShopBuyItemConfirmPopup(ShopPurchase purchase) {
  const auto popup =
      co_await AppliUiPopupManager::Show<ShopBuyItemConfirmPopup>(ShopBuyItemConfirmPopup::kPrefab);
  // Show can yield nothing, which leaves nothing to initialize.
  if (popup) popup->Initialize({purchase.shopId, purchase.shopCommonId, purchase.shopStockId});
}

}  // namespace ostrel
