// The paid purchase that the shop's screens start, with its indicator, its error, cancel and finish
// popups, and the birthday that the server asks for before anything is paid.
#pragma once

#include <functional>

#include "data/master/dto.h"
#include "engine/core/task.h"
#include "shop/purchase/iap_manager.h"

namespace ostrel {

struct DTOShopProduct;

namespace ShopUtil {

using OnSuccessPurchase = std::function<void(int masterId, Billing::ProductPtr product)>;
using Callback = std::function<void()>;

// One purchase at a time: the indicator blocks the screen until its outcome.
Task<> ExecPurchase(DtoPtr<DTOShopProduct> product, OnSuccessPurchase onSuccessPurchase);
Task<> PurchaseErrorPopup(BuyFailureReason reason);
void Finish(int masterId, Billing::ProductPtr product);
// Ends when the popup is open.
Task<> ShowBuyFinishPopup(DtoPtr<DTOShopProduct> product);
void Failure(PurchaseFailedReasonType errorType, int reason);

// Either action may be absent. The cancel action runs on every way of leaving the input.
Task<> ShowBirthdayRegisterPopup(Callback onSuccess, Callback onCancel);
Task<> ShowBirthdayConfirmPopup(int year, int month, Callback onSuccess, Callback onCancel);

}  // namespace ShopUtil
}  // namespace ostrel
