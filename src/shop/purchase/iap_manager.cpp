/*
 * Carries a purchase in two halves that meet only through the store. BuyProduct runs up to
 * InitiatePurchase and ends there; the outcome arrives later through the listener methods
 * ProcessPurchase and OnPurchaseFailed, and reaches the game through the on...Event callbacks.
 * Between the halves, pendingProduct holds what is reported but not confirmed, so that a repeated
 * buy can find it. Initialize has to run first, and buying works only after OnInitialized has
 * delivered the controller.
 */
#include "shop/purchase/iap_manager.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "service/billing/store_receipt.h"

namespace ostrel {
namespace {

// The store's answer to every purchase: it stays open until it is confirmed.
constexpr auto kPending = Billing::PurchaseProcessingResult::Pending;

// Formats without the locale, so the decimal mark is a dot on every device: 4.99 gives "4.99",
// never "4,99".
std::string InvariantPrice(double price) {
  return fmt::format("{}", price);
}

// A template because the check and the finish have bodies of different types with the same product
// fields.
template <class Body>
void FillProduct(Body& body, const Billing::Product& product) {
  body.productId = product.definition.storeSpecificId;
  body.itemName = product.metadata.localizedTitle;
  body.description = product.metadata.localizedDescription;
  body.price = InvariantPrice(product.metadata.localizedPrice);
  body.priceString = product.metadata.localizedPriceString;
  body.currencyCode = product.metadata.isoCurrencyCode;
}

}  // namespace

// The receipt is JSON nested as text: the outer object's Payload is itself JSON, and its json
// field is JSON once more. All three levels are parsed before a member is set, so a failure at any
// level leaves no half-read record.
StorePurchaseData::StorePurchaseData(const std::string& receipt) {
  try {
    const auto outer = FromJson<StorePurchaseReceipt>(receipt);
    const auto payload = FromJson<StorePurchasePayload>(outer.Payload);
    const auto record = FromJson<StorePurchaseJson>(payload.json);
    inAppPurchaseData = payload.json;
    inAppDataSignature = payload.signature;
    json = record;
  } catch (const std::exception&) {
    inAppPurchaseData.clear();
    inAppDataSignature.clear();
  }
}

// Each product id serves as both the general id and the store id. BuyProduct relies on this: it
// passes the same string to WithID and to OpenPurchaseOf, which compares store ids.
void BaseIAPManager::Initialize(const std::vector<PurchaseItemData>& products) {
  isInitialized = false;
  pendingProduct = {};
  std::vector<Billing::ProductDefinition> definitions;
  for (const auto& item : products) {
    definitions.push_back(
        {.id = item.productId, .storeSpecificId = item.productId, .type = item.productType});
  }
  Billing::InitializePurchasing(*this, std::move(definitions));
}

void BaseIAPManager::OnInitialized(
    std::shared_ptr<Billing::StoreController> controller,
    std::shared_ptr<Billing::TransactionHistoryExtensions> extensions) {
  // The flag and the controller are set before the event, so a listener may start a purchase from
  // inside it.
  isInitialized = true;
  storeController = std::move(controller);
  transactionHistoryExtensions = std::move(extensions);
  if (onInitializedEvent) onInitializedEvent(storeController->AllProducts());
}

void BaseIAPManager::OnInitializeFailed(Billing::InitializationFailureReason error) {
  isInitialized = false;
  if (onInitializeFailedEvent) onInitializeFailedEvent(error);
}

// None means only that the store was asked, or that an open purchase was sent on again. Whether
// the player gets anything is told by the events, so a caller must not grant on None.
Task<BuyFailureReason> BaseIAPManager::BuyProduct(std::string productId) {
  try {
    if (!isInitialized || !storeController) co_return BuyFailureReason::NotInitialization;
    const Billing::ProductPtr product = storeController->WithID(productId);
    if (!product || !product->availableToPurchase) co_return BuyFailureReason::UnknownItem;
    if (!HasNetworkConnection()) co_return BuyFailureReason::NetworkUnavailable;
    // One that the store has been paid for and the server has not granted yet, as where the
    // server refused its receipt, is settled first: a new purchase would charge the player again
    // for what they meant to buy once. Its receipt goes to the server again; one whose payment
    // has not gone through says so again.
    if (const Billing::ProductPtr open = OpenPurchaseOf(productId)) {
      // The returned value is not needed here: it is the same Pending on every path, and failures
      // come through onPurchaseFailedEvent.
      ProcessPurchase(open);
      co_return BuyFailureReason::None;
    }

    const auto request = NewCheckRequest();
    FillProduct(request->requestBody, *product);
    co_await request->Post();
    if (!request->ok) {
      // A positive r is the age limit; zero, or a negative one, is any other refusal. So r = 1
      // gives AgeError and r = 0 gives ApiError.
      co_return request->GetResultCommon().r > 0 ? BuyFailureReason::AgeError
                                                 : BuyFailureReason::ApiError;
    }
    // The store may have restarted while the server was asked.
    if (!storeController) co_return BuyFailureReason::NotInitialization;
    storeController->InitiatePurchase(product);
    co_return BuyFailureReason::None;
  } catch (const Cancelled&) {
    // Cancellation passes on to whoever awaits the task instead of being reported as Unknown.
    throw;
  } catch (const std::exception& error) {
    ReportWarning(fmt::format("a purchase could not start: {}", error.what()));
    co_return BuyFailureReason::Unknown;
  }
}

// Answers Pending on every path, since confirming is left to ConfirmPendingPurchase after the
// server's answer. The purchase is recorded before anything can fail, so that one with a receipt
// can still be found by OpenPurchaseOf after an error.
Billing::PurchaseProcessingResult BaseIAPManager::ProcessPurchase(Billing::ProductPtr purchase) {
  UpdatePendingProduct(purchase->transactionID, purchase, kPending);
  if (purchase->definition.storeSpecificId.empty()) {
    RaiseFailure(purchase, PurchaseFailedReasonType::STORE_ERROR, kReasonProductUnavailable);
    return kPending;
  }
  try {
    const auto receipt = FromJson<PurchaseReceipt>(purchase->receipt);
    if (receipt.Store == StoreReceipt::kStoreName && purchase->hasReceipt()) {
      const StorePurchaseData data(purchase->receipt);
      // A state that is no number, or too large for one, is like any other.
      int state = -1;
      const std::string& text = data.json.purchaseState;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), state);
      // The whole text must be the number: "4" gives 4, while "4x" stops early and gives -1. A
      // record that could not be read has an empty text and also gives -1, so it goes on to the
      // server.
      if (error != std::errc{} || end != text.data() + text.size()) state = -1;
      // The payment has not gone through: the purchase stays open, with nothing granted yet.
      if (state == 4) {
        if (onPurchaseDeferredEvent) onPurchaseDeferredEvent(purchase);
        return kPending;
      }
    }
    ProcessServerFinish(purchase, receipt);
  } catch (const std::exception&) {
    RaiseFailure(purchase, PurchaseFailedReasonType::STORE_ERROR, kReasonUnknown);
  }
  return kPending;
}

// Takes its arguments by value because it goes on after ProcessPurchase, whose receipt is a local,
// has returned.
Task<> BaseIAPManager::ProcessServerFinish(Billing::ProductPtr product, PurchaseReceipt receipt) {
  const auto request = NewFinishRequest();
  auto& body = request->requestBody;
  body.store = receipt.Store;
  body.transactionId = receipt.TransactionID;
  body.payload = receipt.Payload;
  FillProduct(body, *product);
  const auto answer = co_await request->Post();
  // The order matters: the store is told to close the purchase only after the server's ok. If the
  // confirmation cannot be made, for instance because the network has gone, this too ends as
  // SERVER_ERROR and the purchase stays in pendingProduct.
  if (request->ok && ConfirmPendingPurchase(product)) {
    if (onPurchaseSuccessEvent) {
      // A successful request may still bring no answer body; the listener then gets an empty JSON
      // object, so it can parse the text either way.
      onPurchaseSuccessEvent(answer ? ToJson(*answer) : std::string("{}"), product);
    }
  } else {
    RaiseFailure(product, PurchaseFailedReasonType::SERVER_ERROR, kReasonUnknown);
  }
}

Billing::ProductPtr BaseIAPManager::OpenPurchaseOf(const std::string& productId) const {
  // The map is sorted by transaction id as text, so with several open purchases of one product
  // "10" is found before "9".
  for (const auto& [transactionId, product] : pendingProduct) {
    if (product->definition.storeSpecificId == productId) return product;
  }
  return nullptr;
}

// False means that nothing was changed and the purchase is still open; true means that the store
// was told and the entry dropped.
bool BaseIAPManager::ConfirmPendingPurchase(const Billing::ProductPtr& product) {
  if (!isInitialized || !storeController || !HasNetworkConnection()) return false;
  storeController->ConfirmPendingPurchase(product);
  UpdatePendingProduct(product->transactionID, product,
                       Billing::PurchaseProcessingResult::Complete);
  return true;
}

void BaseIAPManager::UpdatePendingProduct(const std::string& transactionId,
                                          const Billing::ProductPtr& product,
                                          Billing::PurchaseProcessingResult result) {
  // Without a receipt there is nothing to hand to the server, so the map is left as it is.
  if (!product->hasReceipt()) return;
  // Pending replaces an earlier entry of the same transaction, so a purchase delivered twice is
  // held once, with its newest product. Complete stops at the erase.
  pendingProduct.erase(transactionId);
  if (result == kPending) pendingProduct[transactionId] = product;
}

void BaseIAPManager::OnPurchaseFailed(Billing::ProductPtr product,
                                      Billing::PurchaseFailureReason failureReason) {
  ReportStoreFailure(std::move(product), failureReason);
}

Task<> BaseIAPManager::ReportStoreFailure(Billing::ProductPtr product,
                                          Billing::PurchaseFailureReason reason) {
  int storeErrorCode = 0;
  std::string storeDescription;
  // Read before the first co_await: these are the store's last error values, and another failure
  // during the wait could replace them. An id "gem_10" with the message "declined" becomes
  // "gem_10:declined".
  if (transactionHistoryExtensions) {
    storeErrorCode = transactionHistoryExtensions->GetLastStoreSpecificPurchaseErrorCode();
    if (const auto description =
            transactionHistoryExtensions->GetLastPurchaseFailureDescription()) {
      storeDescription = description->productId + ":" + description->message;
    }
  }
  co_await SendPurchaseErrorAPI(product, static_cast<int>(reason), storeErrorCode,
                                std::move(storeDescription));
  // The listener hears of the failure only after the report to the server has ended, and whether
  // the server accepted that report makes no difference.
  RaiseFailure(product, PurchaseFailedReasonType::STORE_ERROR, static_cast<int>(reason));
}

Task<> BaseIAPManager::SendPurchaseErrorAPI(Billing::ProductPtr product, int errorCode,
                                            int storeErrorCode, std::string storeDescription) {
  const auto request = NewErrorRequest();
  request->requestBody = {.productId = product->definition.storeSpecificId,
                          .resultCode = errorCode,
                          .storeErrorCode = storeErrorCode,
                          .storeErrorDescription = std::move(storeDescription)};
  co_await request->Post();
}

// The meaning of reason depends on its source: a Billing::PurchaseFailureReason as a number when
// the store reported the failure, otherwise one of the kReason constants. Raising a failure does
// not touch pendingProduct, so an open purchase stays open.
void BaseIAPManager::RaiseFailure(const Billing::ProductPtr& product, PurchaseFailedReasonType type,
                                  int reason) {
  if (onPurchaseFailedEvent) onPurchaseFailedEvent(product, type, reason);
}

bool BaseIAPManager::HasNetworkConnection() {
  return Billing::InternetReachability() != Billing::NetworkReachability::NotReachable;
}

}  // namespace ostrel
