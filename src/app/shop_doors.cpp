// The shop's popups that other features open, and the store's start on the home page.
#include "shell/doors/shop_doors.h"

#include "shell/popup/appli_ui_popup_manager.h"
#include "shop/purchase/appli_iap_manager.h"
#include "shop/shop_buy_item_confirm_popup.h"

namespace ostrel {

Task<> ShopDoor::ShowShopBuyItemConfirmPopup(ShopPurchase purchase) {
  const auto popup =
      co_await AppliUiPopupManager::Show<ShopBuyItemConfirmPopup>(ShopBuyItemConfirmPopup::kPrefab);
  if (popup) popup->Initialize({purchase.shopId, purchase.shopCommonId, purchase.shopStockId});
}

void ShopDoor::InitializeStore() {
  AppliIAPManager::instance().Initialize();
}

}  // namespace ostrel
