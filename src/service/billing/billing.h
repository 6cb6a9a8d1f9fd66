// The device's store, as the game sees it: a catalogue of products, purchases that it reports to a
// listener, and the confirmation that closes each. On this machine the stand-in store in
// stand_in_store.h plays it; no payment provider is ever contacted.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ostrel::Billing {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

// The numbers travel to the game server.
enum class PurchaseFailureReason {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
};

// Pending keeps the purchase open in the store, which then delivers it again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

struct ProductDefinition {
  std::string id;
  std::string storeSpecificId;
  ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
  std::string localizedTitle;
  std::string localizedDescription;
  double localizedPrice = 0;
  std::string localizedPriceString;
  std::string isoCurrencyCode;
};

// One product of the catalogue, or one purchase of it when it has a transaction and a receipt.
struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  std::string transactionID;
  std::string receipt;

  bool hasReceipt() const { return !receipt.empty(); }
};
using ProductPtr = std::shared_ptr<const Product>;

struct PurchaseFailureDescription {
  std::string productId;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string message;
};

class StoreController {
 public:
  virtual ~StoreController() = default;
  virtual std::vector<ProductPtr> AllProducts() const = 0;
  // Null when the catalogue has no such product.
  virtual ProductPtr WithID(const std::string& id) const = 0;
  // The outcome comes later, to the listener.
  virtual void InitiatePurchase(ProductPtr product) = 0;
  // The store then stops delivering that purchase.
  virtual void ConfirmPendingPurchase(ProductPtr product) = 0;
};

// What the store remembers of the last purchase that failed.
class TransactionHistoryExtensions {
 public:
  virtual ~TransactionHistoryExtensions() = default;
  virtual std::optional<PurchaseFailureDescription> GetLastPurchaseFailureDescription() const = 0;
  virtual int GetLastStoreSpecificPurchaseErrorCode() const = 0;
};

// Called on the main thread.
class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitializeFailed(InitializationFailureReason error) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(ProductPtr purchase) = 0;
  virtual void OnPurchaseFailed(ProductPtr product, PurchaseFailureReason failureReason) = 0;
  virtual void OnInitialized(std::shared_ptr<StoreController> controller,
                             std::shared_ptr<TransactionHistoryExtensions> extensions) = 0;
};

// Connects to the store anew; the listener hears one of the two start callbacks, and then every
// purchase that is still open. The listener must outlive the store's answers.
void InitializePurchasing(StoreListener& listener, std::vector<ProductDefinition> products);

// The engine's view of the device's connection.
enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};
NetworkReachability InternetReachability();

}  // namespace ostrel::Billing
