// The cache-clear popup's way out of stuck purchases.
#include "shop/pending_purchases.h"

#include "shop/purchase/appli_iap_manager.h"

namespace ostrel {

void ForceConfirmPendingPurchase() {
  AppliIAPManager::instance().ForceConfirmPendingPurchase();
}

}  // namespace ostrel
