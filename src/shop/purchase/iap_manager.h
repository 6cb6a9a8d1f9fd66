// Buys through the device's store and settles every purchase with the game server. It asks the
// server before a purchase starts, hands the store's receipt to the server when the store reports a
// purchase, and confirms the purchase with the store only once the server has granted it. Until
// then the purchase stays open in the store, which delivers it again at its next start.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/core/task.h"
#include "engine/json/record.h"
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

class IAPManager : public Singleton<IAPManager>, public Billing::StoreListener {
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

 private:
  Task<> ProcessServerFinish(Billing::ProductPtr product, PurchaseReceipt receipt);
  void UpdatePendingProduct(const std::string& transactionId, const Billing::ProductPtr& product,
                            Billing::PurchaseProcessingResult result);
  static bool HasNetworkConnection();
  Task<> SendPurchaseErrorAPI(Billing::ProductPtr product, int errorCode, int storeErrorCode,
                              std::string storeDescription);
  Task<> ReportStoreFailure(Billing::ProductPtr product, Billing::PurchaseFailureReason reason);
  void RaiseFailure(const Billing::ProductPtr& product, PurchaseFailedReasonType type, int reason);

  bool isInitialized = false;
  std::shared_ptr<Billing::StoreController> storeController;
  std::shared_ptr<Billing::TransactionHistoryExtensions> transactionHistoryExtensions;
  PendingProduct pendingProduct;
};

}  // namespace ostrel
