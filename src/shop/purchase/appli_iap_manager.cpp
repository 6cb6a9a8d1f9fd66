/*
 * Connects the store's events to the game's data and to the screen that is buying. Initialize
 * hooks the events and registers the products; OnInitialized then keeps what the store offers,
 * from which SetServerProduct picks the rows on sale. BuyProduct records the waiting screen in
 * _buyer, and the success, failure and deferred events claim it through TakeBuyer. A success that
 * finds no matching buyer counts as a late delivery and gets its own finish popup.
 */
#include "shop/purchase/appli_iap_manager.h"

#include <fmt/format.h>

#include "data/api/requests/shop_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/shop_tables.h"
#include "data/stores/user_currency.h"
#include "engine/core/wait.h"
#include "engine/json/json.h"
#include "engine/text/strings.h"
#include "service/billing/stand_in_store.h"
#include "service/core/string_util.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "shell/services/attribution_util.h"
#include "shop/purchase/stand_in_store_popup.h"
#include "shop/shop_purchase.h"

namespace ostrel {
namespace {

// Null when no row has this id; if several rows share it, the first one found is used.
DtoPtr<DTOShopProduct> RowOfStoreProduct(std::string_view productId) {
  return MasterDataAccessor::shopProduct.All().First(
      [&](const DTOShopProduct& product) { return product.productId == productId; });
}

std::string YenText(int yen) {
  return "¥" + Vyn::StringUtil::IntToAmountString(yen);
}

// What the stand-in store's catalogue says of the shop's products.
std::optional<Billing::ProductMetadata> Catalogue(const std::string& productId) {
  const auto row = RowOfStoreProduct(productId);
  if (!row) return std::nullopt;
  // The row's name serves as both title and description, and its price is given as number and
  // text: 480 becomes 480.0 and "¥480".
  return Billing::ProductMetadata{.localizedTitle = row->name,
                                  .localizedDescription = row->name,
                                  .localizedPrice = static_cast<double>(row->price),
                                  .localizedPriceString = YenText(row->price),
                                  .isoCurrencyCode = "JPY"};
}

// A page change closes every popup, and the store delivers again while the home page is built.
Task<> ShowRedeliveredFinish(DtoPtr<DTOShopProduct> product) {
  co_await WaitUntil([] {
    // While no scene manager exists the condition is false, so the wait simply goes on.
    const auto& scenes = AppliUiChangeSceneManager::instance;
    return scenes &&
           scenes->GetChangeSceneStatus() == AppliUiChangeSceneManager::ChangeSceneStatus::FINISH;
  });
  co_await ShopUtil::ShowBuyFinishPopup(product);
}

using StoreIAPManager = IAPManager<BasePurchaseCheckRequest, BasePurchaseFinishRequest,
                                   BasePurchaseDebugRequest, BasePurchaseErrorRequest>;

}  // namespace

// The one place that names the concrete manager with its request types; the rest of the class
// works through the base.
BaseIAPManager& AppliIAPManager::iapInstance() {
  return StoreIAPManager::instance();
}

void AppliIAPManager::HookEvents() {
  // Initialize and BuyProduct both call this, so the handlers are set whichever comes first, and
  // only once.
  if (_isHooked) return;
  _isHooked = true;
  StandInStore::SetCatalogue(Catalogue);
  StandInStore::SetDialog(AskStandInStore);
  BaseIAPManager& iap = iapInstance();
  iap.onInitializedEvent = [this](std::vector<Billing::ProductPtr> items) {
    OnInitialized(std::move(items));
  };
  iap.onInitializeFailedEvent = [this](Billing::InitializationFailureReason error) {
    OnInitializeFailed(error);
  };
  iap.onPurchaseSuccessEvent = [this](std::string resultJson, Billing::ProductPtr product) {
    // The granted currency is applied before the buyer's callback runs, so a screen that refreshes
    // in it reads the new balance.
    OnPurchaseSuccess(resultJson, product);
    if (auto buyer = TakeBuyer(product)) {
      if (buyer->finish) buyer->finish(buyer->masterId, product);
      return;
    }
    // Delivered again after a restart: whoever bought it has long gone.
    ShowRedeliveredFinish(RowOfStoreProduct(product->definition.storeSpecificId));
  };
  iap.onPurchaseFailedEvent = [this](Billing::ProductPtr product, PurchaseFailedReasonType type,
                                     int reason) {
    // A failure that no screen is waiting for is dropped without a message.
    if (auto buyer = TakeBuyer(product)) {
      if (buyer->failure) buyer->failure(type, reason);
    }
  };
  iap.onPurchaseDeferredEvent = [this](Billing::ProductPtr product) {
    // Deferring uses up the buyer. If the purchase succeeds later, it finds nobody waiting and
    // shows the finish popup of a late delivery.
    if (auto buyer = TakeBuyer(product)) {
      if (buyer->deferred) buyer->deferred();
    }
  };
}

void AppliIAPManager::Initialize() {
  HookEvents();
  std::vector<PurchaseItemData> items;
  for (const auto& row : MasterDataAccessor::shopProduct.All()) {
    // Rows with a blank productId are not sold through the store, so they are not registered with
    // it.
    if (!IsBlank(row->productId)) {
      items.push_back(
          {.productId = row->productId, .productType = Billing::ProductType::Consumable});
    }
  }
  // A purchase that a screen waited for does not survive the store's restart.
  _buyer.reset();
  iapInstance().Initialize(items);
}

void AppliIAPManager::OnInitialized(std::vector<Billing::ProductPtr> items) {
  storeProducts = std::move(items);
}

void AppliIAPManager::OnInitializeFailed(Billing::InitializationFailureReason) {}

void AppliIAPManager::SetServerProduct(const DtoVector<DTOShopProduct>& items) {
  // Cleared before the check, so a call made before the store is ready leaves an empty list, not
  // an old one. It has to be called again once the store is up.
  availableProducts.clear();
  if (!IsInitialized()) return;
  for (const auto& storeProduct : storeProducts) {
    for (const auto& item : items) {
      // The outer loop gives the result the store's order, and the break limits each store product
      // to one row. If two rows share a productId with different sale periods, the first that is
      // running now is taken.
      if (item->productId == storeProduct->definition.id &&
          AppliDateTimeUtil::IsBetween(item->startAt, item->endAt)) {
        availableProducts.push_back(item);
        break;
      }
    }
  }
}

Task<BuyFailureReason> AppliIAPManager::BuyProduct(int masterId, std::string productId,
                                                   FinishCallback callBackFinish,
                                                   FailureCallback callbackfailure,
                                                   DeferredCallback onDeferred) {
  HookEvents();
  // Set before the await because the outcome may arrive while it is pending. There is a single
  // slot: if B is bought while A still waits, A's callbacks are dropped, and a success for A is
  // then treated as a late delivery.
  _buyer = Buyer{.masterId = masterId,
                 .productId = productId,
                 .finish = std::move(callBackFinish),
                 .failure = std::move(callbackfailure),
                 .deferred = std::move(onDeferred)};
  const BuyFailureReason result = co_await iapInstance().BuyProduct(productId);
  // The callbacks are not run here; the caller learns of the refusal from the result alone. The id
  // is compared because a purchase of another product may have taken the slot during the await.
  if (result != BuyFailureReason::None && _buyer && _buyer->productId == productId) _buyer.reset();
  co_return result;
}

std::optional<AppliIAPManager::Buyer> AppliIAPManager::TakeBuyer(
    const Billing::ProductPtr& product) {
  if (!_buyer || !product || _buyer->productId != product->definition.storeSpecificId) {
    return std::nullopt;
  }
  // The slot is emptied before the caller runs a callback, so each buyer hears one outcome and a
  // callback can start the next purchase without losing its entry.
  return std::exchange(_buyer, std::nullopt);
}

void AppliIAPManager::OnPurchaseSuccess(const std::string& resultJson,
                                        const Billing::ProductPtr& product) {
  const auto answer = FromJson<ShopProductFinishResponse>(resultJson);
  ServerData::userCurrency->UpdateCounter(answer.user_shop_product_counter, /*clean=*/false);
  ServerData::userCurrency->UpdateCurrency(answer.user_currency);
  // The tracker gets the price and currency code from the store's metadata, not from the shop's
  // row.
  AttributionUtil::LogEventPurchase({.localizedPrice = product->metadata.localizedPrice,
                                     .isoCurrencyCode = product->metadata.isoCurrencyCode,
                                     .transactionId = product->transactionID});
}

void AppliIAPManager::OnPurchaseFailed(const Billing::ProductPtr&, PurchaseFailedReasonType, int) {}

void AppliIAPManager::ForceConfirmPendingPurchase() {
  // Loops over a local copy, so confirming may change the manager's own list. Nothing is credited
  // to the player here.
  const BaseIAPManager::PendingProduct pending = iapInstance().GetPendingProduct();
  for (const auto& [transactionId, product] : pending)
    iapInstance().ConfirmPendingPurchase(product);
}

}  // namespace ostrel
