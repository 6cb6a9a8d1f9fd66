/*
 * Confirms the purchase of one shop stock, works out how many the player can buy, and sends the
 * order. Initialize finds the stock and fills the state the other methods read, such as consumes,
 * rewards, isFree, maxBuyCount and isShortageItem, so it has to run first. A press of the positive
 * button passes the shortage and possession checks and goes on to BuyTask, which either buys at
 * once or waits for a reward video. Both ways meet in Purchase, which works from an Order copied
 * out of the popup and can therefore go on after the popup has closed.
 */
#include "shop/shop_buy_item_confirm_popup.h"

#include <algorithm>
#include <cmath>

#include "data/api/requests/shop_requests.h"
#include "data/master/card_tables.h"
#include "data/master/item_tables.h"
#include "data/master/system_tables.h"
#include "data/rules/reward_util.h"
#include "data/stores/shop_stores.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "shell/destinations.h"
#include "shell/notification/appli_notification_manager.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/services/appli_ad_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "shop/common/shop_item_base.h"
#include "shop/exchange/shop_lottery.h"
#include "shop/exchange/shop_rewards_confirm_popup.h"
#include "shop/shop_util.h"
#include "widgets/button/base_button.h"
#include "widgets/icon/count_units.h"
#include "widgets/number/selection_input_number_unit.h"
#include "widgets/scroll/scroll_rect_view.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;

constexpr std::string_view kLotteryViewPrefab =
    "misc/prefabs/page/shop/views/shoplotteryviewcontent_prefab";
constexpr std::string_view kLotteryDetailPrefab =
    "misc/prefabs/page/shop/popup/shoplotterydetailpopup_prefab";
// The notation of the law on specified commercial transactions.
constexpr int kLawNotationId = 5;

Task<> Tooltip(std::string text) {
  co_await AppliTooltipManager::instance->ShowPopTooltip(std::move(text));
}

void PauseBanners(bool isPause) {
  if (!AppliNotificationManager::instance) return;
  isPause ? AppliNotificationManager::instance->Pause()
          : AppliNotificationManager::instance->Restart();
}

// Gives null both when the pair has no rows and when no row has the id; Initialize then closes the
// popup with false.
DtoPtr<DTOShopStock> FindStock(int shopId, int shopCommonId, int shopStockId) {
  if (!Master::shopStock.IsExists(shopId, shopCommonId)) return nullptr;
  for (const auto& stock : Master::shopStock.All(shopId, shopCommonId)) {
    if (stock->id == shopStockId) return stock;
  }
  return nullptr;
}

const char* UpperLimitWording(bool isSeveral) {
  return isSeveral ? ShopUtil::UpperLimitIncludeText.data() : ShopUtil::UpperLimitText.data();
}

}  // namespace

OSTREL_REGISTER(ShopBuyItemConfirmPopup, _questionText, _itemIcon, _itemNameText,
                _possessionCountText, _possessionCountObj, _contentsButtonObj, _paidObj,
                _cautuonObj, _cautuonText, _numberUnit, _numberUnitObj, _possessionObj,
                _possessionInfoUnit, _freeMovieObj, _freeCountText, _lawButtonObj, _normalButtonObj,
                _freeButtonObj, _adMovieId, OnClickPositiveButton, OnClickNegativeButton,
                OnClickContentsConfirmation, OnClickLaw, OnClickExchangeDisabled, OnClickShop);

void ShopBuyItemConfirmPopup::Initialize(Data value) {
  data = value;
  stock = FindStock(data.shopId, data.shopCommonId, data.shopStockId);
  // stock stays null after this return, which is why OnClickPositiveButton and
  // OnClickContentsConfirmation test it before use.
  if (!stock) return Close(false);
  consumes = DataConvertUtil::RewardList(stock->consumeItem, true).rewardList;
  rewards = DataConvertUtil::RewardList(stock->rewards, true).rewardList;
  const auto counter =
      ServerData::userShop->GetCommonCounter(data.shopId, data.shopCommonId, data.shopStockId);
  const int count = counter ? counter->count : 0;
  const int freeCount = counter ? counter->freeCount : 0;
  isFree = ShopUtil::CheckIsFree(stock->freeLimit, freeCount);
  maxBuyCount = ShopUtil::GetMaxBuyCount(stock->freeLimit, freeCount, stock->upperLimit, count);
  const bool isPaid = stock->isPaid != 0;

  _questionText->SetFormatText(isFree ? DiscriptionFreeText : DiscriptionBuyText, stock->name);

  _itemNameText->SetText(stock->name);
  _possessionObj->SetActive(!isFree);
  _paidObj->SetActive(isPaid);
  if (!consumes.empty()) {
    const bool isShowHeld = stock->thumbnail.empty();
    _possessionCountText->GetNode().SetActive(isShowHeld);
    if (isShowHeld) {
      _possessionCountText->SetFormatText(
          "所持数 {0}",
          ShopUtil::GetUserItemCount(rewards.empty() ? nullptr : &rewards.front(), isPaid));
    }
    // The first consume alone stands for the price in this view and in the result, while the
    // others still count towards the affordable number.
    consumeItem = consumes.front();
    beforeConsumeItemCount = ShopUtil::GetUserItemCount(consumeItem, isPaid);
    ShopUtil::SetPossessionInfoUnit(*_possessionInfoUnit, consumeItem.rewardType,
                                    consumeItem.masterId, beforeConsumeItemCount,
                                    consumeItem.number, -1, isPaid);
  }

  if (stock->thumbnail.empty()) {
    rewards.empty() ? _itemIcon->SetNoData() : _itemIcon->SetReward(rewards.front());
  } else {
    _itemIcon->SetThumbnail(stock->thumbnail, false);
  }
  isLottery = stock->lotteryId != 0;
  _contentsButtonObj->SetActive(isLottery || !stock->thumbnail.empty());

  // This needs isFree, maxBuyCount, consumes and the filled possession unit, and it sets
  // isShortageItem, which the caution and the buttons below read.
  InitializeNumberUnit();

  if (isFree) {
    _freeCountText->SetText(maxBuyCount);
    _cautuonObj->SetActive(false);
  } else {
    _cautuonObj->SetActive(isShortageItem);
    _cautuonText->SetText(ShortageWording());
  }
  // Only a shortage of currency swaps the exchange button for the one that leads to the pay shop.
  // For other items the exchange button stays visible but is disabled.
  const bool isShortOfCurrency =
      !isFree && isShortageItem && consumeItem.rewardType == RewardType::CURRENCY;
  // The room's purchase, which extends this popup, has buttons of its own and neither of these.
  if (const Ref<Node> exchange = GetNode().Find("exchangeButton")) {
    if (const auto button = exchange->GetComponent<BaseButton>())
      button->SetEnable(isFree || !isShortageItem);
    exchange->SetActive(!isShortOfCurrency);
  }
  if (const Ref<Node> shop = GetNode().Find("shopButton")) shop->SetActive(isShortOfCurrency);

  _numberUnitObj->SetActive(!isFree && !isLottery);
  _possessionCountObj->SetActive(!isFree);
  _freeMovieObj->SetActive(isFree);
  _lawButtonObj->SetActive(std::ranges::any_of(
      consumes, [](const auto& consume) { return consume.rewardType == RewardType::CURRENCY; }));
  _normalButtonObj->SetActive(!isFree);
  _freeButtonObj->SetActive(isFree);
}

// The number runs from 1 to the smallest of the affordable count, maxBuyCount and LimitBuyCount,
// or from 0 to 0 when that leaves nothing. With 250 held at a price of 100 and 30 held at a price
// of 20, the two consumes allow 2 and 1, so one purchase is affordable even if maxBuyCount is 5.
// stock must not be null here.
void ShopBuyItemConfirmPopup::InitializeNumberUnit() {
  if (isFree) {
    _numberUnit->callBackInteger = {};
    // A maxBuyCount of -1 ends up as 0 here, unlike below, where it means that there is no limit.
    const int max = maxBuyCount > 0 ? maxBuyCount : 0;
    _numberUnit->SetMinMax(max > 0 ? 1 : 0, max);
    return;
  }
  int max = 0;
  if (!consumes.empty()) {
    const bool isPaid = stock->isPaid != 0;
    int affordable = std::numeric_limits<int>::max();
    for (const auto& consume : consumes) {
      const int held = ShopUtil::GetUserItemCount(consume, isPaid);
      // A price of 0 is not divided by; it counts as affordable 0 times, which marks the stock as
      // short.
      affordable = std::min(affordable, consume.number == 0 ? 0 : held / consume.number);
    }
    // The test for -1 has to come first, since as a plain number it would be below the affordable
    // count and win.
    max = maxBuyCount != -1 && maxBuyCount < affordable ? maxBuyCount : affordable;
  } else {
    max = maxBuyCount == -1 ? LimitBuyCount : maxBuyCount;
  }
  max = std::min(max, LimitBuyCount);
  // This is also true when maxBuyCount is 0, however much the player holds.
  isShortageItem = max == 0;
  _numberUnit->callBackInteger = Bind(this, &Self::OnCallbackNumberUnit);
  _numberUnit->SetMinMax(max > 0 ? 1 : 0, max > 0 ? max : 0);
  // Short of it, the price of one is still shown.
  if (isShortageItem) _possessionInfoUnit->SetViewConsum(consumeItem.number);
}

std::string ShopBuyItemConfirmPopup::ShortageWording() const {
  if (consumeItem.rewardType == RewardType::CURRENCY) {
    return Format("{0}{1}が不足しています。ダイヤショップで購入できます",
                  stock && stock->isPaid != 0 ? "有償" : "", consumeItem.name);
  }
  return consumeItem.name.empty() ? std::string(ShopUtil::ShortageText)
                                  : Format("{0}が不足しています", consumeItem.name);
}

Task<> ShopBuyItemConfirmPopup::OnClickExchangeDisabled() {
  co_await Tooltip(ShortageWording());
}

void ShopBuyItemConfirmPopup::OnClickShop() {
  Close(false);
  Destination::ShopPay();
}

void ShopBuyItemConfirmPopup::OnCallbackNumberUnit(int number) {
  _possessionInfoUnit->SetViewConsum(number * consumeItem.number);
}

Task<> ShopBuyItemConfirmPopup::OnClickPositiveButton() {
  if (_isBuying || !stock) co_return;
  // Nothing is done, and the popup stays for the player to see what is missing.
  if (!isFree && isShortageItem) {
    co_await Tooltip(ShortageWording());
    co_return;
  }
  // The flag spans the tooltips, the request and the result popup, so a second press during one of
  // these waits returns at the top.
  const ScopedFlag buying(_isBuying);
  if (isLottery) {
    // A draw may give any of these rows, so one prize at its possession limit is enough to stop
    // the purchase.
    if (Master::shopLotteryReward.IsExists(stock->lotteryId)) {
      const auto rows = Master::shopLotteryReward.All(stock->lotteryId);
      for (const auto& row : rows) {
        const auto prize = DataConvertUtil::RewardList(row->rewards, true).rewardList;
        if (!ShopUtil::IsMaxPossessionNumber(prize)) continue;
        co_await Tooltip(UpperLimitWording(rows.size() > 1 || prize.size() > 1));
        co_return;
      }
    }
  } else if (ShopUtil::IsMaxPossessionNumber(rewards)) {
    co_await Tooltip(UpperLimitWording(rewards.size() > 1));
    co_return;
  }
  co_await BuyTask();
  Close(true);
}

void ShopBuyItemConfirmPopup::OnClickNegativeButton() {
  Close(false);
}

Task<> ShopBuyItemConfirmPopup::OnClickContentsConfirmation() {
  if (!stock) co_return;
  if (isLottery) {
    const auto popup = co_await AppliUiPopupManager::Show<ShopLotteryDetailPopup>(
        std::string(kLotteryDetailPrefab));
    if (popup) popup->Initialize(stock, rewards);
    co_return;
  }
  co_await ShowStockContents(rewards);
}

Task<> ShopBuyItemConfirmPopup::OnClickLaw() {
  const auto notation = Master::notation.Find(kLawNotationId);
  if (!notation) co_return;
  co_await AppliUiPopupManager::ShowScrollTextPopup(notation->name, notation->text);
}

// The order takes along the count held before the purchase, because the result is shown after the
// request has changed what the player holds.
ShopBuyItemConfirmPopup::Order ShopBuyItemConfirmPopup::MakeOrder(int number) {
  return {.popup = Ref<ShopBuyItemConfirmPopup>(this),
          .data = data,
          .number = number,
          .isFree = isFree,
          .isLottery = isLottery,
          .consumeItem = consumeItem,
          .beforeConsumeItemCount = beforeConsumeItemCount,
          .isPaid = stock && stock->isPaid != 0,
          .adMovieId = _adMovieId};
}

// The free way returns false as soon as the video is asked for, and the caller then closes the
// popup. The callback holds its own copy of the order, with a number of 1, so it does not read the
// popup's fields later.
Task<bool> ShopBuyItemConfirmPopup::BuyTask() {
  if (!isFree) co_return co_await BuyRequest();
  // The video's own notice tells of a missing video, and one closed early buys nothing.
  AppliAdManager::instance->ShowMovieReward([order = MakeOrder(1)] { PurchaseAfterVideo(order); });
  co_return false;
}

// The completion of the video has to be accepted first; if that request fails, nothing is bought.
Task<> ShopBuyItemConfirmPopup::PurchaseAfterVideo(Order order) {
  if (!co_await PostRequest<AdMovieCompleteRequest>({.adMovieId = order.adMovieId})) co_return;
  co_await Purchase(std::move(order));
}

Task<bool> ShopBuyItemConfirmPopup::BuyRequest() {
  const int number = _numberUnit->GetNumberInteger();
  if (number <= 0) {
    co_await Tooltip(std::string(ShopUtil::ShortageText));
    co_return false;
  }
  co_return co_await Purchase(MakeOrder(number));
}

// An empty received is a refusal and gives false. True reports the exchange itself, so a lottery
// whose view did not open still gives true.
Task<bool> ShopBuyItemConfirmPopup::Purchase(Order order) {
  if (order.number <= 0) co_return false;
  std::optional<Rows<RewardModel>> received;
  {
    // The banners run again however the purchase ends, but for a lottery's view, which lets them
    // go when it closes.
    PauseBanners(true);
    Rollback resume([] { PauseBanners(false); });
    received = co_await ShopCommonBuyRequest(order.data.shopId, order.data.shopCommonId,
                                             order.data.shopStockId, order.number, order.isFree);
    if (received && order.isLottery) {
      const auto view =
          co_await AppliUiViewManager::instance->Open<ShopLotteryPrefabViewController>(
              std::string(kLotteryViewPrefab));
      if (view) {
        view->Initialize(*received, [] { PauseBanners(false); });
        // From here on the view's callback restarts the banners. Without a view this line is not
        // reached, and resume restarts them at the end of the block.
        resume.Keep();
      }
    }
  }
  // A refusal shows nothing more.
  if (!received) co_return false;
  if (order.isLottery) {
    // The order can outlive the popup when a video came first, so the reference is tested before
    // the close.
    if (order.popup) order.popup->Close(true);
    co_return true;
  }
  if (order.popup) order.popup->Close(true);
  co_await ShowRewardPopup(*received, order.consumeItem, order.beforeConsumeItemCount, order.isFree,
                           order.isPaid);
  co_return true;
}

}  // namespace ostrel
