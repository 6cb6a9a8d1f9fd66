/*
 * Shows one product offered for a limited time and starts its purchase. Initialize looks the
 * product up, fills the picture and texts, and starts the animation; the buttons then open a
 * purchase or info popup or close the view. _product links these steps: while it is null, the buy
 * and info buttons do nothing. Both a finished purchase and the negative button run _onClose and
 * then close the view.
 */
#include "shop/pay/shop_limited_sale_view.h"

#include "data/api/requests/shop_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/rewards.h"
#include "data/master/shop_tables.h"
#include "data/rules/data_convert_util.h"
#include "data/stores/user_currency.h"
#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shop/common/shop_item_base.h"
#include "shop/pay/shop_pay_popups.h"
#include "shop/shop_purchase.h"
#include "shop/shop_util.h"
#include "widgets/animation_controller.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(ShopLimitedSalePrefabViewController, _animationController, _itemIcon, _textPrice,
                _infoButton, _textInfoDescription, _textLimitTime, _textCaution, OnClickPositive,
                OnClickInfo, OnClickNegative);

Task<> ShopLimitedSalePrefabViewController::OnCreate() {
  co_await PostRequest<BirthdayGetRequest>();
}

void ShopLimitedSalePrefabViewController::Initialize(int productId,
                                                     UserShopProductTriggerModel productTrigger,
                                                     std::function<void()> onClose) {
  const auto product = MasterDataAccessor::shopProduct.Find(productId);
  // An unknown product, or a record with id 0, returns before anything is stored or animated.
  if (!product || product->id == 0) return;
  _product = product;
  _onClose = std::move(onClose);
  SetItemInfo(*product);
  SetInfoDescription(*product, productTrigger);
  _animationController->GetNode().SetActive(true);
  _animationController->AnimationStart();
}

void ShopLimitedSalePrefabViewController::SetItemInfo(const DTOShopProduct& product) {
  // The product's own thumbnail comes first. Without one, a quantity below 1 means the product has
  // no currency of its own to show, so its first reward is used, or the no-data picture if it has
  // none. A product with quantity 100 and no thumbnail shows the currency.
  if (!product.thumbnail.empty()) {
    _itemIcon->SetThumbnail(product.thumbnail, true);
  } else if (product.quantity < 1) {
    const auto first = DataConvertUtil::FirstRewardData(product.rewards);
    first ? _itemIcon->SetReward(*first) : _itemIcon->SetNoData();
  } else {
    _itemIcon->SetReward(RewardType::CURRENCY, product.masterId, 0, false);
  }
  _textPrice->SetText(Format(ShopUtil::ProductPriceFormat, product.price));
}

void ShopLimitedSalePrefabViewController::SetInfoDescription(
    const DTOShopProduct& product, const UserShopProductTriggerModel& productTrigger) {
  const auto trigger =
      MasterDataAccessor::shopProductTrigger.Find(productTrigger.shopProductTriggerId);
  // An offer whose trigger is not in the master data gets a blank description.
  _textInfoDescription->SetText(trigger ? trigger->description : std::string());
  _infoButton->SetActive(!product.rewards.empty());
  // An empty expiry means there is no time to count down, so the line is blanked and the empty
  // string is never parsed as a date.
  if (productTrigger.expiredAt.empty()) {
    _textLimitTime->SetText("");
  } else {
    _textLimitTime->SetText(
        Format(LimitTimeFormat, AppliDateTimeUtil::RemainingTimeStr(
                                    AppliDateTimeUtil::StringToDateTime(productTrigger.expiredAt),
                                    "", kRemainingDayLimit)));
  }
  const auto rewards = DataConvertUtil::RewardList(product.rewards, true).rewardList;
  // Finds the first currency among the rewards. Its name fills the note that this part is free of
  // charge, which is put on a line above the shop note; without currency the shop note stands
  // alone.
  const auto currency =
      std::ranges::find(rewards, RewardType::CURRENCY, &DataConvertUtil::RewardData::rewardType);
  if (currency != rewards.end()) {
    _textCaution->SetText(Format(DescriptionDia, currency->name) + "\n" +
                          std::string(DescriptionShop));
  } else {
    _textCaution->SetText(std::string(DescriptionShop));
  }
}

Task<> ShopLimitedSalePrefabViewController::OnClickPositive() {
  if (!_product) co_return;
  // An id of 0 means no birthday is registered. The purchase then goes on from the callback of the
  // registration popup instead of from here.
  if (ServerData::userCurrency->purchaseBirthdayMasterId != 0) {
    co_await ShowBuyPopup();
  } else {
    co_await ShopUtil::ShowBirthdayRegisterPopup(Bind(this, [this] { ShowBuyPopup(); }), {});
  }
}

// Reads _product without a check, so callers must make sure that it is set, as OnClickPositive
// does.
Task<> ShopLimitedSalePrefabViewController::ShowBuyPopup() {
  const auto onSuccess =
      Bind(this, [this](int masterId, Billing::ProductPtr) { onSuccessPurchase(masterId); });
  // The product's type picks the popup. Subscriptions only raise a toast, and any type not named
  // here is sold through the set popup.
  switch (static_cast<AppliEnum::ShopPayType>(_product->type)) {
    case AppliEnum::ShopPayType::PREMIUM_PASS:
      co_await ShowPopup<ShopPayPremiumPassBuyPopup>(_product,
                                                     ShopUtil::OnSuccessPurchase(onSuccess));
      break;
    case AppliEnum::ShopPayType::SUBSCRIPTION:
      ShowToast(std::string(ShopUtil::UnimplementedText));
      break;
    default:
      co_await ShowPopup<ShopPaySetBuyPopup>(_product, ShopUtil::OnSuccessPurchase(onSuccess));
  }
}

Task<> ShopLimitedSalePrefabViewController::OnClickInfo() {
  if (!_product) co_return;
  // The success callback is empty, so a purchase reported by this popup does not reach
  // onSuccessPurchase.
  co_await ShowPopup<ShopPaySetInfoPopup>(_product, ShopUtil::OnSuccessPurchase{});
}

void ShopLimitedSalePrefabViewController::OnClickNegative() {
  // The exchange empties _onClose before the call, so the callback runs at most once, even if it
  // leads back into this view. It runs before Close.
  if (_onClose) std::exchange(_onClose, nullptr)();
  Close(Status::SUCCESS_CLOSE);
}

// The product's id is not needed, since the view ends the same way whatever was bought.
void ShopLimitedSalePrefabViewController::onSuccessPurchase(int) {
  if (_onClose) std::exchange(_onClose, nullptr)();
  Close(Status::SUCCESS_CLOSE);
}

}  // namespace ostrel
