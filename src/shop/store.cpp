// The store's start on the home page, and the cache-clear popup's way out of stuck purchases.
#include "shop/store.h"

#include "shop/pending_purchases.h"
#include "shop/purchase/appli_iap_manager.h"

namespace ostrel {

void InitializeStore() {
  AppliIAPManager::instance().Initialize();
}

void ForceConfirmPendingPurchase() {
  AppliIAPManager::instance().ForceConfirmPendingPurchase();
}

}  // namespace ostrel
