/*
 * Builds the paid shop from master data and the player's purchase counters. The scene controller
 * requests the product info, groups the products on sale into tabs by type and hands them to the
 * tab controller. Selecting a tab passes its products to the item controller, which shows either
 * the premium pass banner or a sorted grid. Cells open the purchase popups, and a success comes
 * back to the item controller, which reads the counters again and updates the banner or the grid.
 */
#include "shop/pay/shop_pay_page.h"

#include <algorithm>

#include "data/api/requests/shop_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/challenge_tables.h"
#include "data/master/constant_tables.h"
#include "data/master/shop_tables.h"
#include "data/master/system_tables.h"
#include "data/stores/shop_stores.h"
#include "data/stores/user_currency.h"
#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "shell/appli_environment.h"
#include "shell/doors/shop_doors.h"
#include "shell/header/appli_header.h"
#include "shell/header/appli_header_manager.h"
#include "shell/loaders/page_loaders.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/services/appli_ad_manager.h"
#include "shop/pay/shop_pay_popups.h"
#include "shop/shop_pay_scheduler.h"
#include "shop/shop_util.h"
#include "widgets/popup/scroll_text_popup.h"
#include "widgets/scroll/base_focus_on_scroll_view.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(ShopPayTabCell, OnClick);
OSTREL_REGISTER(ShopPayTabController, _itemController);
OSTREL_REGISTER(ShopPayItemCell, _infoButton, OnClickInfo, OnClickBuy);
OSTREL_REGISTER(ShopPayItemController, _grayBg, _gridView, _premiumPass, _premiumPassImage,
                _textLineupDescription, _textPremiumPassTime, _textPremiumPassPrice,
                _premiumPassBuyButton, _premiumPassBoughtCover, _premiumPassEmpty,
                OnClickPremiumPass);
OSTREL_REGISTER(ShopPayPrefabSceneController, _tabController, OnClickLaw);

namespace {

using ShopPayType = AppliEnum::ShopPayType;

constexpr int kLawNotationId = 5;

// Goes by the rewards and not by the product's type, so a product of another type that contains a
// pass counts too.
bool HasPremiumPass(const DTOShopProduct& product) {
  return std::ranges::any_of(
      DataConvertUtil::RewardList(product.rewards).rewardList,
      [](const auto& reward) { return reward.rewardType == RewardType::PREMIUMPASS; });
}

// A product without a counter has not been bought yet and gives 0.
int TimesBought(int productId) {
  const auto counter = ServerData::userCurrency->GetProductCounter(productId);
  return counter ? counter->times : 0;
}

// The ids are parted by "|" and compared whole. In "12|34" product 12 is found but product 1 is
// not, which a plain text search would get wrong.
bool IsListedBy(const DTOShopProductTrigger& trigger, int productId) {
  const auto ids = Split(trigger.productIds, "|");
  return std::ranges::find(ids, std::to_string(productId)) != ids.end();
}

// The first of the player's offers that lists the product, expired or not.
Row<UserShopProductTriggerModel> TriggerOf(int productId) {
  for (const auto& trigger : ServerData::userShop->ProductTriggers()) {
    const auto row = MasterDataAccessor::shopProductTrigger.Find(trigger->shopProductTriggerId);
    if (row && IsListedBy(*row, productId)) return trigger;
  }
  return nullptr;
}

Task<> ShowProductPopup(std::shared_ptr<ShopPayItemCellData> data) {
  // The callback shares ownership of the record, so the record outlives a rebuild of the grid
  // while the popup is open.
  const auto onSuccess = [data](int masterId, Billing::ProductPtr product) {
    if (data->onSuccessPurchase) data->onSuccessPurchase(data->index, masterId, product);
  };
  if (data->product->type == static_cast<int>(ShopPayType::PREMIUM_PASS)) {
    co_await ShowPopup<ShopPayPremiumPassBuyPopup>(data->product,
                                                   ShopUtil::OnSuccessPurchase(onSuccess));
  } else {
    co_await ShowPopup<ShopPaySetBuyPopup>(data->product, ShopUtil::OnSuccessPurchase(onSuccess));
  }
}

}  // namespace

// --- Tabs ---

void ShopPayTabCell::UpdateContent(const std::shared_ptr<CellItemData>& itemData) {
  // A record of another type casts to null. The cell then keeps its old look, and OnClick does
  // nothing.
  _data = std::dynamic_pointer_cast<Data>(itemData);
  if (!_data) return;
  _label->SetData(_data->tabName, _data->consumeItem ? &*_data->consumeItem : nullptr, false);
  _currentObj->SetActive(IsSelected());
}

void ShopPayTabCell::OnClick() {
  if (_data && _data->onClick) _data->onClick(*_data);
}

void ShopPayTabController::Initialize(std::vector<ShopPayTabData> tabDatas, int initTypeId) {
  // The tabs must be stored before the drum is filled, because filling it selects a tab and
  // OnSelectionChanged reads _tabDatas.
  _tabDatas = std::move(tabDatas);
  _scrollView->FocusOnScrollView().SetUpdateSelectionWhileScrolling(false);
  InitializeTabList(_tabDatas, initTypeId);
}

void ShopPayTabController::InitializeTabList(const std::vector<ShopPayTabData>& tabDatas,
                                             int initTypeId) {
  // Set before the drum is filled, or the first selection would go unheard and no products would
  // show.
  _scrollView->SetOnChangeCallback(Bind(this, &Self::OnSelectionChanged));
  CellItems items;
  for (int i = 0; i < std::ssize(tabDatas); ++i) {
    auto record = std::make_shared<ShopPayTabCell::Data>();
    // The id is the tab's position and not its type id, so that OnClickCell can compare it with
    // nowTabIndex.
    record->id = i;
    record->index = i;
    record->tabName = tabDatas[i].tabName;
    record->products = tabDatas[i].products;
    record->onClick = Bind(this, [this](const ShopPayTabCell::Data& data) { OnClickCell(data); });
    items.push_back(std::move(record));
    AddPosition(i);
  }
  SetLoop(false);
  int selected = 0;
  // A type id below 1, or one that has no tab today, falls back to the first tab. With tabs of the
  // types 1, 3 and 4, an initTypeId of 3 selects position 1.
  if (initTypeId >= 1) {
    const auto found = std::ranges::find(tabDatas, initTypeId, &ShopPayTabData::typeId);
    if (found != tabDatas.end()) selected = static_cast<int>(found - tabDatas.begin());
  }
  // Filling the drum selects the tab at once, without an animation.
  _scrollView->Initialize(std::move(items), selected);
}

void ShopPayTabController::OnSelectionChanged(int index) {
  // Repeated reports of the same tab stop here, which spares the products a reload. nowTabIndex
  // starts at -1, so the first report of tab 0 still gets through.
  if (_tabDatas.empty() || index == nowTabIndex || index < 0 || index >= std::ssize(_tabDatas)) {
    return;
  }
  nowTabIndex = index;
  _nowTabLabel->SetData(_tabDatas[index].tabName, nullptr, false);
  _itemController->SetData(_tabDatas[index].products);
  // The cells light the selected tab.
  _scrollView->FocusOnScrollView().RefreshView();
  SelectPosition(index);
}

// Only scrolls the drum. The products change later, when the drum reports the new selection to
// OnSelectionChanged.
Task<> ShopPayTabController::OnClickCell(ShopPayTabCell::Data data) {
  if (data.id == nowTabIndex) return {};
  return ScrollToTab(data.id);
}

// --- Cells ---

bool ShopPayItemCellData::IsSet() const {
  // A product is a set if it has a quantity of its own plus at least one reward, or at least two
  // rewards. Quantity 100 with one reward is a set; quantity 0 with one reward is not, and its
  // cell has no info button.
  return (product->quantity > 0 && !rewards.empty()) || rewards.size() > 1;
}

void ShopPayItemCell::UpdateContent(const std::shared_ptr<CellItemData>& itemData) {
  _data = std::dynamic_pointer_cast<Data>(itemData);
  if (!_data) return;
  _infoButton->SetActive(_data->IsSet());
  SetDisp(*_data);
}

void ShopPayItemCell::SetDisp(const ShopItemBaseCellData& record) {
  ShopItemBaseCell::SetDisp(record);
  const auto* data = dynamic_cast<const Data*>(&record);
  // Must follow the base call, which would otherwise write over this text. Offerwall products show
  // words in place of a price.
  if (data && ShopUtil::IsOfferwall(*data->product)) _priceText->SetText("無料で獲得");
}

Task<> ShopPayItemCell::OnClickInfo() {
  if (!_data) co_return;
  // Holds the record that was clicked, as the cell may be given another product while the popup is
  // open.
  const std::shared_ptr<Data> data = _data;
  co_await ShowPopup<ShopPaySetInfoPopup>(
      data->product, ShopUtil::OnSuccessPurchase([data](int masterId, Billing::ProductPtr product) {
        if (data->onSuccessPurchase) data->onSuccessPurchase(data->index, masterId, product);
      }));
}

Task<> ShopPayItemCell::OnClickBuy() {
  // A sold-out product ignores the click. Subscriptions and offerwall products are then dealt with
  // before any purchase popup opens.
  if (!_data || _data->isDispSoldOut) co_return;
  const std::shared_ptr<Data> data = _data;
  if (data->product->type == static_cast<int>(ShopPayType::SUBSCRIPTION)) {
    ShowToast(std::string(ShopUtil::UnimplementedText));
    co_return;
  }
  if (ShopUtil::IsOfferwall(*data->product)) {
    AppliAdManager::instance->ShowOfferwall();
    co_return;
  }
  co_await ShowProductPopup(data);
}

// --- The product area ---

void ShopPayItemController::SetData(const DtoVector<DTOShopProduct>& products) {
  const bool premium =
      std::ranges::any_of(products, [](const auto& product) { return HasPremiumPass(*product); });
  _grayBg->SetActive(!premium);
  _gridView->GetNode().SetActive(!premium);
  _premiumPass->SetActive(premium);
  _textLineupDescription->GetNode().SetActive(premium);
  if (premium) {
    SetPremiumPass(products);
  } else {
    SetSelItems(products);
  }
}

std::string ShopPayItemController::PremiumPassEndText(DateTime endAt) {
  const DateParts parts = SplitDate(endAt);
  // Only the minutes are padded: 5 becomes "05", while an hour of 9 stays "9".
  return Format(ShopUtil::PremiumPassDescriptionTimeFormat, parts.year, parts.month, parts.day,
                parts.hour, fmt::format("{:02}", parts.minute));
}

// Starts by showing the banner's parts, then searches for the first pass whose sale is open, fills
// the banner from it and returns. Reaching the end of the loops means none was found, and the
// empty state replaces the banner.
void ShopPayItemController::SetPremiumPass(const DtoVector<DTOShopProduct>& products) {
  _premiumPassImage->GetNode().SetActive(true);
  _premiumPassBuyButton->SetActive(true);
  _premiumPassEmpty->SetActive(false);
  const int stopHours = ConstantMasterAccessor::GetIntValue(ConstantId::kPremiumPassSaleEndHours);
  for (const auto& product : products) {
    for (const auto& reward : DataConvertUtil::RewardList(product->rewards).rewardList) {
      if (reward.rewardType != RewardType::PREMIUMPASS) continue;
      const auto season = MasterDataAccessor::challengeSpecialSeason.Find(reward.masterId);
      if (!season) continue;
      // The sale stops a set number of hours before the season does. If the season ends at 18:00
      // and stopHours is 3, the sale ends at 15:00, and that is the time shown and checked.
      premiumPassEndAt =
          AppliDateTimeUtil::StringToDateTime(season->endAt) - std::chrono::hours(stopHours);
      const std::string endText = AppliDateTimeUtil::DateTimeTostring(premiumPassEndAt);
      if (!AppliDateTimeUtil::IsBetween(season->startAt, endText)) continue;
      _textPremiumPassTime->SetText(PremiumPassEndText(premiumPassEndAt));
      _textPremiumPassPrice->SetText(Format(ShopUtil::ProductPriceFormat, product->price));
      premiumPassProduct = product;
      SetPremiumPassBuy(product->id);
      LoaderShop::LoadImageShopDiaThumbnail(product->thumbnail, _premiumPassImage);
      return;
    }
  }
  _premiumPassImage->GetNode().SetActive(false);
  _textLineupDescription->GetNode().SetActive(false);
  _premiumPassBuyButton->SetActive(false);
  _premiumPassEmpty->SetActive(true);
}

// Runs when the banner is filled and again after a purchase, so the cover and the flag that blocks
// OnClickPremiumPass both follow the counter.
void ShopPayItemController::SetPremiumPassBuy(int productId) {
  isPremiumPassBuy = TimesBought(productId) > 0;
  _premiumPassBoughtCover->SetActive(isPremiumPassBuy);
}

Task<> ShopPayItemController::OnClickPremiumPass() {
  if (isPremiumPassBuy || !premiumPassProduct) co_return;
  co_await ShowPopup<ShopPayPremiumPassBuyPopup>(
      premiumPassProduct,
      ShopUtil::OnSuccessPurchase(Bind(this, [this](int masterId, Billing::ProductPtr product) {
        // The banner has no record in the grid, so 0 only fills the index parameter; the pass
        // branch of OnSuccessPurchase returns without using it.
        OnSuccessPurchase(0, masterId, product);
      })));
}

void ShopPayItemController::SetDispSetting(ShopPayItemCellData& record) {
  const DTOShopProduct& product = *record.product;
  SetFreeAndMaxLimit(record, 0, 0, product.upperLimit, record.count);
  // An offer made to this player has its own expiry, which takes the place of the product's
  // general end date.
  const std::string& endAt =
      record.userShopProductTrigger ? record.userShopProductTrigger->expiredAt : product.endAt;
  ShopItemBaseController::SetDispSetting(record, product.name, record.firstReward.name,
                                         product.price, product.isDaily, product.upperLimit,
                                         record.count, 0, 0, 0, endAt);
}

void ShopPayItemController::SetSelItems(const DtoVector<DTOShopProduct>& products) {
  payItemDatas.clear();
  int index = 0;
  for (const auto& product : products) {
    Row<UserShopProductTriggerModel> trigger;
    if (product->isLimitedSale != 0) {
      trigger = TriggerOf(product->id);
      // A limited product is listed only if one of the player's offers names it. TriggerOf does
      // not look at the expiry, so an expired offer still passes here.
      if (!trigger) continue;
    }
    if (AppliEnvironment::data.isReview && ShopUtil::IsOfferwall(*product)) continue;
    auto record = std::make_shared<ShopPayItemCellData>();
    // Counts only the products that are kept and is given before sorting, so it identifies a
    // record and is not its place in the grid. If the second of three products is skipped, the
    // third gets index 1.
    record->index = index++;
    record->product = product;
    record->userShopProductTrigger = trigger;
    record->sortId = product->sort;
    record->rewards = DataConvertUtil::RewardList(product->rewards, true).rewardList;
    record->subRewards = DataConvertUtil::RewardList(product->subRewards, true).rewardList;
    record->count = TimesBought(product->id);
    if (!record->rewards.empty()) record->firstReward = record->rewards.front();
    // A currency pack shows its currency.
    if (product->quantity > 0 && product->thumbnail.empty()) {
      // Replaces the first reward set above, so a pack without its own thumbnail is pictured by
      // its currency even if it holds other rewards.
      record->firstReward = {.rewardType = RewardType::CURRENCY, .masterId = product->masterId};
    }
    record->isDia = true;
    record->thumbnail = product->thumbnail;
    record->onSuccessPurchase = Bind(this, &ShopPayItemController::OnSuccessPurchase);
    // Comes after the fields above because it reads the product, trigger, first reward and count.
    SetDispSetting(*record);
    payItemDatas.push_back(std::move(record));
  }
  RefillGrid(true);
}

void ShopPayItemController::RefillGrid(bool isScrollToTop) {
  // Orders by sortId and settles ties by product id: (1, 20) comes before (2, 10), and (2, 10)
  // before (2, 11).
  std::ranges::stable_sort(payItemDatas, [](const auto& a, const auto& b) {
    return std::pair(a->sortId, a->product->id) < std::pair(b->sortId, b->product->id);
  });
  // The grid shares the records with payItemDatas, so a change to a record shows once the grid is
  // updated.
  _gridView->itemList.assign(payItemDatas.begin(), payItemDatas.end());
  if (isScrollToTop) {
    _gridView->SetPrefabCellSize();
    _gridView->ReloadData(true);
    _gridView->RefreshView();
    _gridView->ScrollToTop();
  } else {
    // After a purchase the grid is updated in place, without the reload and the jump to the top
    // that a new tab gets.
    _gridView->UpdateData();
  }
}

void ShopPayItemController::OnSuccessPurchase(int index, int masterId, Billing::ProductPtr) {
  const auto row = MasterDataAccessor::shopProduct.Find(masterId);
  // masterId is a product id here. If the product's first reward is a pass, only the banner's
  // cover changes; an unknown product gives no reward and goes on to the grid.
  const auto first = row ? DataConvertUtil::FirstLotRewardData(row->rewards) : std::nullopt;
  if (first && first->rewardType == RewardType::PREMIUMPASS) {
    SetPremiumPassBuy(masterId);
    return;
  }
  for (const auto& record : payItemDatas) {
    if (record->index != index) continue;
    record->count = TimesBought(record->product->id);
    // The order and the sold-out flag go back to their starting values before SetDispSetting
    // stamps the record again, so nothing from the earlier stamp carries over.
    record->sortId = record->product->sort;
    record->isDispSoldOut = false;
    SetDispSetting(*record);
  }
  RefillGrid(false);
}

// --- The page ---

Task<> ShopPayPrefabSceneController::OnCreate() {
  _context = GetSceneContext<ShopPaySceneContext>();
  // Without its context the page requests nothing and builds no tabs.
  if (!_context) co_return;
  if (const auto header = AppliHeaderManager::instance->header()) {
    header->SetGachaTicketActive(false);
    header->SetGachaPtActive(false);
  }
  // Awaited before the tabs are built, since InitializeTab reads the player's offers.
  co_await PostRequest<ShopProductInfoRequest>();
  InitializeTab();
  if (ServerData::userCurrency->purchaseBirthdayMasterId != 0) {
    ShopUtil::ShowLimitedSaleView();
  } else {
    // The first callback goes on to the limited sale once a birthday is registered; the second
    // leaves the page.
    ShopUtil::ShowBirthdayRegisterPopup(ShopUtil::ShowLimitedSaleView,
                                        Bind(this, &ShopPayPrefabSceneController::BackScene));
  }
}

void ShopPayPrefabSceneController::InitializeTab() {
  std::vector<ShopPayTabData> tabs;
  for (const auto& type : MasterDataAccessor::shopProductType.All()) {
    if (type->id == static_cast<int>(ShopPayType::LIMITED)) {
      const auto& triggers = ServerData::userShop->ProductTriggers();
      // The tab for limited products needs at least one offer with an expiry that has not passed.
      // Offers with an empty expiry do not open it.
      const bool isOpen = std::ranges::any_of(triggers, [](const auto& trigger) {
        return !trigger->expiredAt.empty() && !AppliDateTimeUtil::IsOver(trigger->expiredAt);
      });
      if (!isOpen) continue;
    }
    ShopPayTabData tab{.typeId = type->id, .tabName = type->name};
    for (const auto& product : MasterDataAccessor::shopProduct.All()) {
      if (product->type == type->id &&
          AppliDateTimeUtil::IsBetween(product->startAt, product->endAt)) {
        tab.products.push_back(product);
      }
    }
    // A type with nothing on sale gets no tab, which is why a tab's position can differ from its
    // type's place in the master data.
    if (!tab.products.empty()) tabs.push_back(std::move(tab));
  }
  _tabController->Initialize(std::move(tabs), _context->typeId);
}

void ShopPayPrefabSceneController::BackScene() {
  AppliUiChangeSceneManager::instance->BackScene();
}

Task<> ShopPayPrefabSceneController::OnClickLaw() {
  const auto notation = MasterDataAccessor::notation.Get(kLawNotationId);
  const auto popup = co_await AppliUiPopupManager::ShowScrollTextPopup(notation->text);
  // The title can only be set once the popup exists, so it follows the wait, while the text is
  // passed in on opening.
  popup->SetTitle(notation->name);
}

}  // namespace ostrel
