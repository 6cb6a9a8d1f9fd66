/*
 * Runs the popups that confirm an exchange and those that show its results. The item popup looks
 * up its own stock and lets the player choose a number, while the card popup is given its consumes
 * and rewards and buys exactly one. Both stop a press while the item is short or a purchase is
 * running, send ShopCommonBuyRequest and pass the rewards to ShowRewardPopup, except that a
 * lottery opens its own view. Initialize must come before a press, as it fills the state on which
 * these checks rest.
 */
#include "shop/exchange/shop_confirm_popups.h"

#include <algorithm>
#include <cmath>

#include "data/api/requests/shop_requests.h"
#include "data/master/card_tables.h"
#include "data/master/item_tables.h"
#include "data/master/system_tables.h"
#include "data/rules/card_util.h"
#include "data/rules/reward_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/shop_stores.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "service/core/string_util.h"
#include "shell/destinations.h"
#include "shell/notification/appli_notification_manager.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/services/appli_ad_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "shop/common/shop_common_reward_item_cell.h"
#include "shop/common/shop_item_base.h"
#include "shop/exchange/shop_lottery.h"
#include "shop/shop_util.h"
#include "widgets/button/base_button.h"
#include "widgets/icon/count_units.h"
#include "widgets/number/selection_input_number_unit.h"
#include "widgets/scroll/scroll_rect_view.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;

constexpr std::string_view kShortageText = "所持アイテムが不足しています";
constexpr std::string_view kLotteryViewPrefab =
    "misc/prefabs/page/shop/views/shoplotteryviewcontent_prefab";
constexpr std::string_view kLotteryDetailPrefab =
    "misc/prefabs/page/shop/popup/shoplotterydetailpopup_prefab";
// The notation of the law on specified commercial transactions.
constexpr int kLawNotationId = 5;
// From this level on, a further copy of the card is converted into an item and no longer raises
// the skill.
constexpr int kSkillLevelMax = 10;

// The text is taken by value so that it lives in the coroutine while the tooltip is awaited.
Task<> Tooltip(std::string text) {
  co_await AppliTooltipManager::instance->ShowPopTooltip(std::move(text));
}

void PauseBanners(bool isPause) {
  if (!AppliNotificationManager::instance) return;
  isPause ? AppliNotificationManager::instance->Pause()
          : AppliNotificationManager::instance->Restart();
}

DtoPtr<DTOShopStock> FindStock(int shopId, int shopCommonId, int shopStockId) {
  if (!Master::shopStock.IsExists(shopId, shopCommonId)) return nullptr;
  for (const auto& stock : Master::shopStock.All(shopId, shopCommonId)) {
    if (stock->id == shopStockId) return stock;
  }
  return nullptr;
}

// Only the pointer is passed on and the length is lost, so both constants must end in a null
// character.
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
OSTREL_REGISTER(ShopBuyCardConfirmPopup, _questionText, _rewardItem, _cautuonObj, _cautuonText,
                _possessionObj, _possessionInfoUnit, OnClickContentsConfirmation);
OSTREL_REGISTER(ShopRewardConfirmPopup, _rewardItem, _cautuonObj, _cautuonText, _possessionObj,
                _possessionInfoUnit, _paidObj);
OSTREL_REGISTER(ShopRewardsConfirmPopup, _list);

// --- The item popup ---

void ShopBuyItemConfirmPopup::Initialize(Data value) {
  data = value;
  stock = FindStock(data.shopId, data.shopCommonId, data.shopStockId);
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
    // The held count is that of the first reward, and it is hidden when the stock has a thumbnail
    // of its own.
    const bool isShowHeld = stock->thumbnail.empty();
    _possessionCountText->GetNode().SetActive(isShowHeld);
    if (isShowHeld) {
      _possessionCountText->SetFormatText(
          "所持数 {0}", Vyn::StringUtil::IntToAmountString(ShopUtil::GetUserItemCount(
                            rewards.empty() ? nullptr : &rewards.front(), isPaid)));
    }
    consumeItem = consumes.front();
    beforeConsumeItemCount = ShopUtil::GetUserItemCount(consumeItem, isPaid);
    // Before a purchase the price is passed and the count after it is -1; ShopRewardConfirmPopup
    // does the reverse.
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

  // The order matters: the possession unit must be filled before this call, which may write the
  // price of one into it, and isShortageItem is not settled until it returns.
  InitializeNumberUnit();

  if (isFree) {
    _freeCountText->SetText(maxBuyCount);
    _cautuonObj->SetActive(false);
  } else {
    _cautuonObj->SetActive(isShortageItem);
    _cautuonText->SetText(ShortageWording());
  }
  // The free way leaves InitializeNumberUnit before isShortageItem is set, so isFree is tested as
  // well. Only the first consume decides whether the player is sent to the pay shop.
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
  // One consume in currency is enough for the law button, even if it is not the first.
  _lawButtonObj->SetActive(std::ranges::any_of(
      consumes, [](const auto& consume) { return consume.rewardType == RewardType::CURRENCY; }));
  _normalButtonObj->SetActive(!isFree);
  _freeButtonObj->SetActive(isFree);
}

// Sets the range of the number and, unless the purchase is free, isShortageItem. With 1000 held at
// a price of 300 the player can afford 3; a maxBuyCount of 2 lowers that to 2, and -1 leaves it at
// 3. LimitBuyCount caps the result in either case.
void ShopBuyItemConfirmPopup::InitializeNumberUnit() {
  if (isFree) {
    _numberUnit->callBackInteger = {};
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
      // The division drops the remainder, and the consume that allows the fewest purchases
      // decides. A price of 0 is kept out of the division and gives 0.
      affordable = std::min(affordable, consume.number == 0 ? 0 : held / consume.number);
    }
    max = maxBuyCount != -1 && maxBuyCount < affordable ? maxBuyCount : affordable;
  } else {
    // Without consumes there is nothing to afford, so the purchase limit alone sets the range.
    max = maxBuyCount == -1 ? LimitBuyCount : maxBuyCount;
  }
  max = std::min(max, LimitBuyCount);
  isShortageItem = max == 0;
  _numberUnit->callBackInteger = Bind(this, &Self::OnCallbackNumberUnit);
  _numberUnit->SetMinMax(max > 0 ? 1 : 0, max > 0 ? max : 0);
  // Short of it, the price of one is still shown.
  if (isShortageItem) _possessionInfoUnit->SetViewConsum(consumeItem.number);
}

// A shortage of currency also tells the player where to buy it, and names it as the paid kind when
// the stock asks for that. Other items are named if they have a name, and the general text is used
// if not.
std::string ShopBuyItemConfirmPopup::ShortageWording() const {
  if (consumeItem.rewardType == RewardType::CURRENCY) {
    return Format("{0}{1}が不足しています。ダイヤショップで購入できます",
                  stock && stock->isPaid != 0 ? "有償" : "", consumeItem.name);
  }
  return consumeItem.name.empty() ? std::string(kShortageText)
                                  : Format("{0}が不足しています", consumeItem.name);
}

Task<> ShopBuyItemConfirmPopup::OnClickExchangeDisabled() {
  co_await Tooltip(ShortageWording());
}

void ShopBuyItemConfirmPopup::OnClickShop() {
  Close(false);
  Destination::ShopPay();
}

// For a stock with consumes, the range keeps this product within what is held: 1000 held at 300
// allows 3, which shows 900.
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
  // Raised only after the shortage check, and lowered again on each way out of the coroutine,
  // including the returns below.
  const ScopedFlag buying(_isBuying);
  if (isLottery) {
    if (Master::shopLotteryReward.IsExists(stock->lotteryId)) {
      const auto rows = Master::shopLotteryReward.All(stock->lotteryId);
      // The prizes are tested before the draw because its outcome is not known yet: one row at its
      // limit refuses the whole purchase.
      for (const auto& row : rows) {
        const auto prize = DataConvertUtil::RewardList(row->rewards, true).rewardList;
        if (!ShopUtil::IsMaxPossessionNumber(prize)) continue;
        // The wording for several is used when the lottery has more than one row or the row at its
        // limit holds more than one item.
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

// Takes a snapshot of what Purchase needs, so that a purchase after a video does not depend on the
// popup's fields. The popup itself is only a reference, which Purchase tests before closing it.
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

// A purchase with a price is awaited to its end. A free one only starts the video and returns
// false, which means that nothing has been bought yet, not that the purchase was refused.
Task<bool> ShopBuyItemConfirmPopup::BuyTask() {
  if (!isFree) co_return co_await BuyRequest();
  // The video's own notice tells of a missing video, and one closed early buys nothing.
  AppliAdManager::instance->ShowMovieReward([order = MakeOrder(1)] { PurchaseAfterVideo(order); });
  co_return false;
}

Task<> ShopBuyItemConfirmPopup::PurchaseAfterVideo(Order order) {
  if (!co_await PostRequest<AdMovieCompleteRequest>({.adMovieId = order.adMovieId})) co_return;
  co_await Purchase(std::move(order));
}

Task<bool> ShopBuyItemConfirmPopup::BuyRequest() {
  const int number = _numberUnit->GetNumberInteger();
  if (number <= 0) {
    co_await Tooltip(std::string(kShortageText));
    co_return false;
  }
  co_return co_await Purchase(MakeOrder(number));
}

// Returns false without a request for a number of 0 or less, and false again when the request is
// refused. Otherwise the popup is closed with true before the result popup is shown.
Task<bool> ShopBuyItemConfirmPopup::Purchase(Order order) {
  if (order.number <= 0) co_return false;
  std::optional<Rows<RewardModel>> received;
  {
    // The banners run again however the purchase ends, but for a lottery's view, which lets them
    // go when it closes.
    PauseBanners(true);
    // The block ends before ShowRewardPopup is called, so the banners already run again while an
    // ordinary result is on screen.
    Rollback resume([] { PauseBanners(false); });
    received = co_await ShopCommonBuyRequest(order.data.shopId, order.data.shopCommonId,
                                             order.data.shopStockId, order.number, order.isFree);
    if (received && order.isLottery) {
      const auto view =
          co_await AppliUiViewManager::instance->Open<ShopLotteryPrefabViewController>(
              std::string(kLotteryViewPrefab));
      if (view) {
        view->Initialize(*received, [] { PauseBanners(false); });
        // Leaves the restart to the view's callback; without this the banners would run again
        // while the lottery is still being shown.
        resume.Keep();
      }
    }
  }
  // A refusal shows nothing more.
  if (!received) co_return false;
  if (order.isLottery) {
    if (order.popup) order.popup->Close(true);
    co_return true;
  }
  if (order.popup) order.popup->Close(true);
  co_await ShowRewardPopup(*received, order.consumeItem, order.beforeConsumeItemCount, order.isFree,
                           order.isPaid);
  co_return true;
}

// --- The card popup ---

void ShopBuyCardConfirmPopup::Initialize(int shopIdValue, int shopCommonIdValue,
                                         int shopStockIdValue, std::string itemNameValue,
                                         std::vector<DataConvertUtil::RewardData> consumesValue,
                                         std::vector<DataConvertUtil::RewardData> rewardsValue,
                                         bool isFreeValue) {
  shopId = shopIdValue;
  shopCommonId = shopCommonIdValue;
  shopStockId = shopStockIdValue;
  itemName = std::move(itemNameValue);
  consumes = std::move(consumesValue);
  rewards = std::move(rewardsValue);
  isFree = isFreeValue;
  // Only the first consume is priced and checked, so a card with several would show just that one.
  if (!consumes.empty()) consumeItem = consumes.front();
  if (!rewards.empty()) rewardItem = rewards.front();
  cardName = CardUtil::GetCardName(rewardItem.masterId);

  _questionText->SetFormatText(TitleFormat, consumeItem.name, cardName);

  _possessionObj->SetActive(!consumes.empty());
  if (!consumes.empty()) {
    beforeConsumeItemCount = ShopUtil::GetUserItemCount(consumeItem, false);
    ShopUtil::SetPossessionInfoUnit(*_possessionInfoUnit, consumeItem.rewardType,
                                    consumeItem.masterId, beforeConsumeItemCount,
                                    consumeItem.number, -1);
  }
  _rewardItem->SetView(rewardItem.rewardType, rewardItem.masterId, cardName, 0, false);
  // The price is compared for a single copy: 4 held at a price of 5 is short, and 5 held is
  // enough.
  isShortageItem = beforeConsumeItemCount < consumeItem.number;

  const auto owned = ServerData::userCard->GetByMasterId(rewardItem.masterId);
  // 0 stands for a card that is not owned yet.
  const int skill = owned ? owned->skillLevel : 0;
  _cautuonObj->SetActive(skill >= 1 || isShortageItem);
  if (skill < 1 && !isShortageItem) return;
  // Both reasons can share one text: a shortage comes first on its own line, and the note on an
  // owned copy follows. An unowned card that is short shows the shortage alone.
  std::string caution = isShortageItem ? std::string(kShortageText) + "\n" : "";
  if (skill >= kSkillLevelMax) {
    const auto card = Master::card.Find(rewardItem.masterId);
    std::string scoreName;
    for (const auto& item : Master::item.All()) {
      // The item that the copy becomes is the first skill item of the card's own rarity. If none
      // matches, scoreName stays empty and the sentence is formatted without a name.
      if (card && item->type == "CardSkillLevelUp" && item->rarity == card->rarity) {
        scoreName = item->name;
        break;
      }
    }
    caution += Format(CautionSkillMax, scoreName);
  } else if (skill > 0) {
    caution += std::string(CautionSkillUp);
  }
  _cautuonText->SetText(caution);
}

Task<> ShopBuyCardConfirmPopup::OnClickPositive() {
  if (isShortageItem) {
    co_await Tooltip(std::string(kShortageText));
    co_return;
  }
  if (_isBuying) co_return;
  const ScopedFlag buying(_isBuying);
  // No video before a card, whether or not the exchange is free.
  const auto received = co_await ShopCommonBuyRequest(shopId, shopCommonId, shopStockId, 1, isFree);
  // A refusal leaves the popup open, and the flag falls with this return, so the player can press
  // again.
  if (!received) co_return;
  Close(true);
  co_await ShowRewardPopup(*received, consumeItem, beforeConsumeItemCount, isFree, false);
}

Task<> ShopBuyCardConfirmPopup::OnClickContentsConfirmation() {
  // This is no coroutine itself; it hands on the task of ShowStockContents, which has its own copy
  // of rewards.
  return ShowStockContents(rewards);
}

// --- The results ---

void ShopRewardConfirmPopup::Initialize(const DataConvertUtil::RewardData& consumeItem,
                                        const Rows<RewardModel>& rewards, int beforeItemCount,
                                        int afterItemCount, bool isFree, bool isPaid) {
  if (rewards.empty() || !rewards.front()) return;
  const RewardModel& reward = *rewards.front();
  const auto type = static_cast<RewardType>(reward.type);
  std::string name;
  if (type == RewardType::CARD) {
    name = CardUtil::GetCardName(reward.masterId);
    const auto owned = ServerData::userCard->GetByMasterId(reward.masterId);
    // The level is looked at after the exchange here, so the caution starts at 2, where the card
    // popup, which looks before it, starts at 1. A level of 1 shows no caution.
    _cautuonObj->SetActive(owned && owned->skillLevel > 1);
    _cautuonText->SetText(std::string(CautionSkillUp));
  } else {
    name = ShopUtil::GetGoodsName(type, reward.masterId);
    // typeConverted tells that the reward was a card before it became this item, so the caution
    // names the item now received.
    _cautuonObj->SetActive(reward.typeConverted == static_cast<int>(RewardType::CARD));
    _cautuonText->SetFormatText(CautionSkillMax, name);
  }
  _rewardItem->SetView(type, reward.masterId, name, reward.number, false);
  // Nothing was paid, so there is no change in holdings to show, and the paid mark is left as it
  // is.
  if (isFree) {
    _possessionObj->SetActive(false);
    return;
  }
  _possessionObj->SetActive(consumeItem.masterId != 0);
  if (consumeItem.masterId != 0) {
    // The purchase is over, so the price is -1 and the count after it is passed instead.
    ShopUtil::SetPossessionInfoUnit(*_possessionInfoUnit, consumeItem.rewardType,
                                    consumeItem.masterId, beforeItemCount, -1, afterItemCount,
                                    isPaid);
  }
  _paidObj->SetActive(isPaid);
}

void ShopRewardsConfirmPopup::Initialize(const Rows<RewardModel>& rewards) {
  SetTitle(std::string(TitleGetText));
  CellItems items;
  for (const auto& reward : rewards) {
    if (!reward) continue;
    auto record = std::make_shared<ShopCommonRewardItemCell::Data>();
    // The index comes from the cells made so far and not from the row, so a skipped null row
    // leaves no gap: a row, a null and a row give 0 and 1.
    record->index = static_cast<int>(items.size());
    record->type = static_cast<RewardType>(reward->type);
    record->masterId = reward->masterId;
    record->name = ShopUtil::GetGoodsName(record->type, reward->masterId);
    record->number = reward->number;
    items.push_back(std::move(record));
  }
  Fill(std::move(items));
}

// Lists what a stock contains, under the detail title, whereas the overload above lists what was
// received.
void ShopRewardsConfirmPopup::Initialize(const std::vector<DataConvertUtil::RewardData>& rewards) {
  SetTitle(std::string(TitleDetailText));
  CellItems items;
  for (const auto& reward : rewards) {
    auto record = std::make_shared<ShopCommonRewardItemCell::Data>();
    record->index = static_cast<int>(items.size());
    record->type = reward.rewardType;
    record->masterId = reward.masterId;
    record->name = ShopUtil::GetGoodsName(reward.rewardType, reward.masterId);
    record->number = reward.number;
    items.push_back(std::move(record));
  }
  Fill(std::move(items));
}

void ShopRewardsConfirmPopup::Fill(CellItems items) {
  _list->UpdateContents(std::move(items));
  _list->RefreshView();
  _list->ScrollToTop();
}

// The rewards are taken by value because the popup is awaited first; a reference into the calling
// popup could be left dangling if that popup went away during the wait.
Task<> ShowStockContents(std::vector<DataConvertUtil::RewardData> rewards) {
  const auto popup = co_await AppliUiPopupManager::Show<ShopRewardsConfirmPopup>(
      ShopBuyBaseConfirmPopup::kRewardsPrefab);
  if (popup) popup->Initialize(rewards);
}

}  // namespace ostrel
