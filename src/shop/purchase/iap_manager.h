// Buys through the device's store and settles every purchase with the game server. It asks the
// server before a purchase starts, hands the store's receipt to the server when the store reports a
// purchase, and confirms the purchase with the store only once the server has granted it. Until
// then the purchase stays open in the store, which delivers it again at its next start; a purchase
// of the same product meanwhile settles that one rather than paying again.
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/api/appli_request.h"
#include "data/api/endpoints/shop_endpoints.h"
#include "engine/core/singleton.h"
#include "engine/core/task.h"
#include "engine/json/record.h"
#include "service/api/base_request.h"
#include "service/billing/billing.h"

namespace ostrel {

// What starting a purchase came to.
enum class BuyFailureReason {
  None = 0,
  NotInitialization = 1,
  Initializing = 2,
  UnknownItem = 3,
  NotReceiveMessage = 4,
  NetworkUnavailable = 5,
  NotSupported = 6,
  ApiError = 7,
  AgeError = 8,
  Unknown = 9,
};

// Which side refused a purchase once it had started.
enum class PurchaseFailedReasonType { SERVER_ERROR = 1, STORE_ERROR = 2 };

// The store's receipt, read by name.
struct PurchaseReceipt {
  std::string Store;
  std::string TransactionID;
  std::string Payload;
  OSTREL_FIELDS(PurchaseReceipt, Store, TransactionID, Payload)

  bool IsEqualsTransaction(const PurchaseReceipt& info) const {
    return TransactionID == info.TransactionID;
  }
};

// One product as it is handed to the store at its start. Only the id and the type are filled.
struct PurchaseItemData {
  std::string productId;
  std::string itemName;
  Billing::ProductType productType = Billing::ProductType::Consumable;
  std::string description;
  std::string currencyCode;
  std::string price;
  std::string priceString;
  PurchaseReceipt receipt;
};

// Reads the purchase record inside a receipt of the stand-in store. Whatever fails to read leaves
// the texts empty and the record's fields unset.
struct StorePurchaseData {
  struct StorePurchaseReceipt {
    std::string Payload;
    OSTREL_FIELDS(StorePurchaseReceipt, Payload)
  };
  struct StorePurchasePayload {
    std::string json;
    std::string signature;
    OSTREL_FIELDS(StorePurchasePayload, json, signature)
  };
  struct StorePurchaseJson {
    std::string autoRenewing;
    std::string orderId;
    std::string packageName;
    std::string productId;
    std::string purchaseTime;
    std::string purchaseState;
    std::string developerPayload;
    std::string purchaseToken;
    OSTREL_FIELDS(StorePurchaseJson, autoRenewing, orderId, packageName, productId, purchaseTime,
                  purchaseState, developerPayload, purchaseToken)
  };

  explicit StorePurchaseData(const std::string& receipt);

  std::string inAppPurchaseData;
  std::string inAppDataSignature;
  StorePurchaseJson json;
};

// All of the manager but the classes of its requests, which the template below names.
class BaseIAPManager : public Object, public Billing::StoreListener {
 public:
  using InitializedDelegate = std::function<void(std::vector<Billing::ProductPtr>)>;
  using InitializeFailedDelegate = std::function<void(Billing::InitializationFailureReason)>;
  using PurchaseSuccessDelegate = std::function<void(std::string resultJson, Billing::ProductPtr)>;
  using PurchaseFailedDelegate = std::function<void(
      Billing::ProductPtr, PurchaseFailedReasonType failedReasonType, int reason)>;
  // A purchase whose payment has not gone through: it stays open, and nobody need wait for it.
  using PurchaseDeferredDelegate = std::function<void(Billing::ProductPtr)>;
  // By transaction id: every purchase that the store has reported and that is not confirmed.
  using PendingProduct = std::map<std::string, Billing::ProductPtr>;

  // What each of the template's request classes must be.
  using CheckRequest = BaseStandardRequest<EndpointBody<kShopProductCheckEndpoint>,
                                           EndpointAnswer<kShopProductCheckEndpoint>>;
  using FinishRequest = BaseStandardRequest<EndpointBody<kShopProductPurchaseEndpoint>,
                                            EndpointAnswer<kShopProductPurchaseEndpoint>>;
  using ErrorRequest = BaseStandardRequest<EndpointBody<kShopProductErrorEndpoint>,
                                           EndpointAnswer<kShopProductErrorEndpoint>>;

  // The store's reason for a purchase without a store id, and the manager's own failures.
  static constexpr int kReasonProductUnavailable = 2;
  static constexpr int kReasonUnknown = 7;

  void Initialize(const std::vector<PurchaseItemData>& products);
  bool IsInitialized() const { return isInitialized; }
  const PendingProduct& GetPendingProduct() const { return pendingProduct; }

  Task<BuyFailureReason> BuyProduct(std::string productId);
  bool ConfirmPendingPurchase(const Billing::ProductPtr& product);

  void OnInitializeFailed(Billing::InitializationFailureReason error) override;
  Billing::PurchaseProcessingResult ProcessPurchase(Billing::ProductPtr purchase) override;
  void OnPurchaseFailed(Billing::ProductPtr product,
                        Billing::PurchaseFailureReason failureReason) override;
  void OnInitialized(std::shared_ptr<Billing::StoreController> controller,
                     std::shared_ptr<Billing::TransactionHistoryExtensions> extensions) override;

  // Each holds one listener; an event without one is skipped.
  InitializedDelegate onInitializedEvent;
  InitializeFailedDelegate onInitializeFailedEvent;
  PurchaseSuccessDelegate onPurchaseSuccessEvent;
  PurchaseFailedDelegate onPurchaseFailedEvent;
  PurchaseDeferredDelegate onPurchaseDeferredEvent;

 protected:
  // A new request for every send.
  virtual std::shared_ptr<CheckRequest> NewCheckRequest() const = 0;
  virtual std::shared_ptr<FinishRequest> NewFinishRequest() const = 0;
  virtual std::shared_ptr<ErrorRequest> NewErrorRequest() const = 0;

 private:
  Task<> ProcessServerFinish(Billing::ProductPtr product, PurchaseReceipt receipt);
  void UpdatePendingProduct(const std::string& transactionId, const Billing::ProductPtr& product,
                            Billing::PurchaseProcessingResult result);
  static bool HasNetworkConnection();
  // The first open purchase of the product, by its store id; none where there is none.
  Billing::ProductPtr OpenPurchaseOf(const std::string& productId) const;
  Task<> SendPurchaseErrorAPI(Billing::ProductPtr product, int errorCode, int storeErrorCode,
                              std::string storeDescription);
  Task<> ReportStoreFailure(Billing::ProductPtr product, Billing::PurchaseFailureReason reason);
  void RaiseFailure(const Billing::ProductPtr& product, PurchaseFailedReasonType type, int reason);

  bool isInitialized = false;
  std::shared_ptr<Billing::StoreController> storeController;
  std::shared_ptr<Billing::TransactionHistoryExtensions> transactionHistoryExtensions;
  PendingProduct pendingProduct;
};

// The manager over the classes of its four requests: the check before a purchase, the finish that
// hands the receipt over, a finish for debugging, and the report of a store's refusal. The debug
// finish is never sent; it must be a finish, so that it could stand in for one.
template <class TCheckReq, class TFinishReq, class TDebugReq, class TErrorReq>
class IAPManager
    : public Singleton<IAPManager<TCheckReq, TFinishReq, TDebugReq, TErrorReq>, BaseIAPManager> {
  static_assert(std::derived_from<TCheckReq, BaseIAPManager::CheckRequest>);
  static_assert(std::derived_from<TFinishReq, BaseIAPManager::FinishRequest>);
  static_assert(std::derived_from<TDebugReq, TFinishReq>);
  static_assert(std::derived_from<TErrorReq, BaseIAPManager::ErrorRequest>);

 protected:
  std::shared_ptr<BaseIAPManager::CheckRequest> NewCheckRequest() const override {
    return std::make_shared<TCheckReq>();
  }
  std::shared_ptr<BaseIAPManager::FinishRequest> NewFinishRequest() const override {
    return std::make_shared<TFinishReq>();
  }
  std::shared_ptr<BaseIAPManager::ErrorRequest> NewErrorRequest() const override {
    return std::make_shared<TErrorReq>();
  }
};

}  // namespace ostrel
