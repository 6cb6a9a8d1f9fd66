/*
 * Runs one paid purchase from the loading indicator to its closing popup. ExecPurchase keeps the
 * product and the listener in variables of this namespace, because the outcome comes back through
 * Finish, Failure or Deferred and not through the awaited result. A second call overwrites both,
 * so one purchase has to end before the next begins. Each way out hides the indicator before it
 * opens a popup.
 */
#include "shop/shop_purchase.h"

#include <fmt/format.h>

#include "data/api/requests/shop_requests.h"
#include "data/master/shop_tables.h"
#include "data/rules/data_convert_util.h"
#include "shell/overlay/appli_indicator_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shop/pay/shop_pay_popups.h"
#include "shop/purchase/appli_iap_manager.h"
#include "shop/shop_util.h"

namespace ostrel::ShopUtil {
namespace {

// The title of the error popup, and a code outside the server's band, which shows the general text.
constexpr int kPurchaseErrorTitleId = 2005;
constexpr int kPurchaseErrorCode = 2006;

// The one paid purchase in progress.
DtoPtr<DTOShopProduct> _product;
OnSuccessPurchase _onSuccessPurchase;

// The store has not been paid yet: nothing is granted until it has, at a later start.
void Deferred() {
  AppliIndicatorManager::Hide(true);
  AppliUiPopupManager::ShowSimpleMessagePopup(
      _product ? _product->name : std::string(),
      "お支払いの手続きが終わっていません。\n完了しだい、お届けします。");
}

}  // namespace

Task<> ExecPurchase(DtoPtr<DTOShopProduct> product, OnSuccessPurchase onSuccessPurchase) {
  // Both are stored before BuyProduct is called, since the callbacks handed to it read them.
  _product = product;
  _onSuccessPurchase = std::move(onSuccessPurchase);
  AppliIndicatorManager::Show(false);
  const BuyFailureReason result = co_await AppliIAPManager::instance().BuyProduct(
      product->id, product->productId, Finish, Failure, Deferred);
  // On None the indicator stays up, and whichever callback comes later takes it down.
  if (result != BuyFailureReason::None) {
    AppliIndicatorManager::Hide(true);
    co_await PurchaseErrorPopup(result);
  }
}

// Only the age limit has a popup of its own; the other reasons share one general error, so the
// player is not told which it was.
Task<> PurchaseErrorPopup(BuyFailureReason reason) {
  if (reason == BuyFailureReason::None) co_return;
  if (reason == BuyFailureReason::AgeError) {
    co_await AppliUiPopupManager::Show<ShopPayAgeErrorPopup>(
        ShopPayAgeErrorPopup::kPrefab, [](ShopPayAgeErrorPopup& popup) { popup.Initialize(); });
    co_return;
  }
  co_await AppliUiPopupManager::ShowSimpleErrorPopup(kPurchaseErrorTitleId, kPurchaseErrorCode, {},
                                                     {}, {}, SimpleErrorButtons::CONFIRM);
}

namespace {

// The listener is called only after the finish popup's task has ended.
Task<> FinishAfterPopup(int masterId, Billing::ProductPtr product) {
  co_await ShowBuyFinishPopup(_product);
  if (_onSuccessPurchase) _onSuccessPurchase(masterId, product);
}

}  // namespace

// A plain callback cannot await, so the popup and the listener that follows it run in a task of
// their own.
void Finish(int masterId, Billing::ProductPtr product) {
  AppliIndicatorManager::Hide(true);
  FinishAfterPopup(masterId, std::move(product));
}

Task<> ShowBuyFinishPopup(DtoPtr<DTOShopProduct> product) {
  if (!product) co_return;
  // The first reward alone decides: a set that begins with a PREMIUMPASS gets the pass popup
  // whatever follows it, and a product without rewards gets the set popup.
  const auto first = DataConvertUtil::FirstRewardData(product->rewards);
  if (first && first->rewardType == RewardType::PREMIUMPASS) {
    co_await ShowPopup<ShopPayBuyFinishPopup>(product);
  } else {
    co_await ShowPopup<ShopPayBuySetFinishPopup>(product);
  }
}

void Failure(PurchaseFailedReasonType errorType, int) {
  AppliIndicatorManager::Hide(true);
  // The store has been paid and the purchase stays open: it is granted at the next start.
  if (errorType == PurchaseFailedReasonType::SERVER_ERROR) {
    AppliUiPopupManager::ShowSimpleErrorPopup(kPurchaseErrorTitleId, kPurchaseErrorCode, {}, {}, {},
                                              SimpleErrorButtons::CONFIRM);
    return;
  }
  // Every store failure shows the same cancel text, as the reason number is ignored.
  AppliUiPopupManager::ShowSimpleMessagePopup(_product ? _product->name : std::string(),
                                              std::string(PurchaseCancelText));
}

// Entering the birthday leads to a second popup that confirms it, and onSuccess is handed on to
// that one only. Cancelling at either step uses the same onCancel. The callbacks are captured by
// value, so they outlast this call.
Task<> ShowBirthdayRegisterPopup(Callback onSuccess, Callback onCancel) {
  co_await ShowPopup<BirthdayRegisterPopup>(
      [onSuccess, onCancel](int year, int month) {
        ShowBirthdayConfirmPopup(year, month, onSuccess, onCancel);
      },
      onCancel);
}

Task<> ShowBirthdayConfirmPopup(int year, int month, Callback onSuccess, Callback onCancel) {
  co_await ShowPopup<BirthdayConfirmPopup>(year, month, onSuccess, onCancel);
}

}  // namespace ostrel::ShopUtil
