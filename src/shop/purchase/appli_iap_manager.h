// The game's side of the store: registers the shop's products with it, applies what the server
// granted to the currency store, tells the attribution tracker, and hands each outcome to the
// screen that started that purchase, and to no other.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/api/models/item_models.h"
#include "data/api/models/shop_models.h"
#include "data/master/dto.h"
#include "engine/core/singleton.h"
#include "engine/core/task.h"
#include "shop/purchase/iap_manager.h"

namespace ostrel {

struct DTOShopProduct;

class AppliIAPManager : public Singleton<AppliIAPManager> {
 public:
  // What the finish answer carries that this reads.
  struct ShopProductFinishResponse {
    Rows<UserCurrencyModel> user_currency;
    Rows<UserShopProductCounterModel> user_shop_product_counter;
    OSTREL_FIELDS(ShopProductFinishResponse, user_currency, user_shop_product_counter)
  };

  using FinishCallback = std::function<void(int masterId, Billing::ProductPtr product)>;
  using FailureCallback = std::function<void(PurchaseFailedReasonType, int reason)>;
  using DeferredCallback = std::function<void()>;

  // Restarts the store with every product of the shop that it sells.
  void Initialize();
  bool IsInitialized() const { return iapInstance().IsInitialized(); }

  // The callbacks hear this purchase alone, and are dropped once it has ended. A purchase that the
  // store delivers again later shows its own finish popup.
  Task<BuyFailureReason> BuyProduct(int masterId, std::string productId,
                                    FinishCallback callBackFinish, FailureCallback callbackfailure,
                                    DeferredCallback onDeferred = {});

  // The products on sale now that the store offers too.
  void SetServerProduct(const DtoVector<DTOShopProduct>& items);
  const DtoVector<DTOShopProduct>& AvailableProducts() const { return availableProducts; }

  // Closes every open purchase in the store without telling the server.
  void ForceConfirmPendingPurchase();

 private:
  struct Buyer {
    int masterId = 0;
    std::string productId;
    FinishCallback finish;
    FailureCallback failure;
    DeferredCallback deferred;
  };

  static BaseIAPManager& iapInstance();

  void OnInitialized(std::vector<Billing::ProductPtr> items);
  void OnInitializeFailed(Billing::InitializationFailureReason error);
  void OnPurchaseSuccess(const std::string& resultJson, const Billing::ProductPtr& product);
  void OnPurchaseFailed(const Billing::ProductPtr& product,
                        PurchaseFailedReasonType failedReasonType, int reason);
  void HookEvents();
  // The waiting screen, when it waits for this product; it is then no longer waiting.
  std::optional<Buyer> TakeBuyer(const Billing::ProductPtr& product);

  std::vector<Billing::ProductPtr> storeProducts;
  DtoVector<DTOShopProduct> availableProducts;
  std::optional<Buyer> _buyer;
  bool _isHooked = false;
};

}  // namespace ostrel
