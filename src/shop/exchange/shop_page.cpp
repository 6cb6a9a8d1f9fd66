/*
 * Builds the exchange page from the master tables and keeps it in step with what the player buys.
 * OnCreate collects the open counters as ShopTabData, and ShopTabController turns them into tab
 * records. Selecting a tab goes through OnSelectionChanged, which fills the grid and then tells
 * the page to show that tab's currency and lineup text. Counter changes reach the grid first,
 * which passes them on to OnUpdateData for the badges; item changes go straight to the page and
 * redraw the count.
 */
#include "shop/exchange/shop_page.h"

#include <algorithm>

#include "data/common/appli_date_time_util.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/stores/server_obverver.h"
#include "data/stores/shop_stores.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "shop/exchange/shop_item_cell.h"
#include "shop/shop_scheduler.h"
#include "shop/shop_util.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/scroll/base_focus_on_scroll_view.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// Works for any row with startAt and endAt; shops, counters and stocks are all tested with it,
// each by its own period.
bool IsOpen(const auto& row) {
  return AppliDateTimeUtil::IsBetween(row.startAt, row.endAt);
}

}  // namespace

OSTREL_REGISTER(ShopTabCell, _badgeObj, OnClick);
OSTREL_REGISTER(ShopTabController, _itemController);
OSTREL_REGISTER(ShopPrefabSceneController, _consumeIcon, _consumeCountText, _tabController,
                _lineupDescriptionText, _lineupTimeText, _emptyObj);

std::string NextLineupTimeText(DateTime now, int resetHour) {
  DateParts parts = SplitDate(now);
  // At the reset hour itself the next change is already tomorrow's. With a reset hour of 4, 03:59
  // on 31 January gives 31 January, and 04:00 gives 1 February.
  if (parts.hour >= resetHour) {
    // The day is added to the time and not to parts.day, so the end of a month or year rolls over;
    // 31 + 1 would read as day 32.
    parts = SplitDate(now + std::chrono::days(1));
  }
  return Format(ShopUtil::LineupDescriptionTimeFormat, parts.year, parts.month, parts.day,
                resetHour, "00");
}

// --- A tab ---

void ShopTabCell::UpdateContent(const std::shared_ptr<CellItemData>& itemData) {
  // A record of another type leaves the cell as it was drawn, and OnClick then has nothing to
  // call.
  _data = std::dynamic_pointer_cast<Data>(itemData);
  if (!_data) return;
  _label->SetData(_data->tabName, &_data->consumeItem, false);
  _badgeObj->SetActive(_data->isBadge);
  _currentObj->SetActive(_data->isCurrent);
}

void ShopTabCell::OnClick() {
  if (_data && _data->onClick) _data->onClick(*_data);
}

// --- The tabs ---

void ShopTabController::Initialize(int initShopIdValue, int initShopCommonIdValue,
                                   const std::vector<ShopTabData>* tabDatas,
                                   OnChangedTab onChangedTab) {
  // Without tabs nothing is set up, and the grid does not subscribe to counters either.
  if (!tabDatas) return;
  initShopId = initShopIdValue;
  initShopCommonId = initShopCommonIdValue;
  // Copied, because the page passes a pointer to a local list that is gone once InitializeTab
  // returns.
  _tabDatas = *tabDatas;
  // Must be stored before InitializeTabList: filling the list selects a tab, and that selection
  // already calls it.
  _onChangedTab = std::move(onChangedTab);
  _scrollView->FocusOnScrollView().SetUpdateSelectionWhileScrolling(false);
  InitializeTabList();
}

void ShopTabController::InitializeTabList() {
  // Set before the list is filled, or the first selection would go unheard and the grid would stay
  // empty.
  _scrollView->SetOnChangeCallback(Bind(this, &Self::OnSelectionChanged));
  _records.clear();
  CellItems items;
  for (int i = 0; i < std::ssize(_tabDatas); ++i) {
    const ShopTabData& tab = _tabDatas[i];
    auto record = std::make_shared<ShopTabCell::Data>();
    // The id has to equal the position in the list, since OnSelectionChanged compares it with the
    // index it is given.
    record->id = i;
    record->index = i;
    record->shopId = tab.shopId;
    record->shopCommonId = tab.commonId;
    record->consumeItem = tab.consumeItem;
    record->tabName = tab.tabName;
    record->sellItems = tab.stocks;
    record->onClick = Bind(this, [this](const ShopTabCell::Data& data) { OnClickCell(data); });
    record->isDailyFree = tab.isDailyFree;
    // Needs the ids and the stocks set above.
    record->isBadge = IsExistFreeBuy(record.get());
    _records.push_back(record);
    items.push_back(record);
    AddPosition(i);
  }
  SetLoop(false);

  // The first tab is the fallback. A requested tab must match both ids, so a shop id given with a
  // counter id of 0 does not pick that shop's first counter.
  int selected = 0;
  if (initShopId > 0 || initShopCommonId > 0) {
    const auto found = std::ranges::find_if(_records, [&](const auto& record) {
      return record->shopId == initShopId && record->shopCommonId == initShopCommonId;
    });
    if (found != _records.end()) selected = (*found)->id;
    // The request is used once; filling the list again would start from the first tab.
    initShopId = 0;
    initShopCommonId = 0;
  }
  // Filling the list selects the tab without an animation.
  _scrollView->Initialize(std::move(items), selected);
  // The grid was already filled through SetData by the selection above. From here it also follows
  // counter changes and reports them back.
  _itemController->Initialize(Bind(this, &Self::OnUpdateData));
}

bool ShopTabController::IsExistFreeBuy(const ShopTabCell::Data* record) {
  if (!record) return false;
  for (const auto& stock : record->sellItems) {
    // A free limit of 0 means the stock has no free buys at all.
    if (stock->freeLimit == 0) continue;
    const auto counter =
        ServerData::userShop->GetCommonCounter(record->shopId, record->shopCommonId, stock->id);
    // No counter counts as none used: with a limit of 1 that is 0 < 1, so a free buy is left. Once
    // freeCount is 1, the search goes on to the next stock.
    if ((counter ? counter->freeCount : 0) < stock->freeLimit) return true;
  }
  return false;
}

// Null before the first selection and when there are no tabs, so callers have to check.
ShopTabCell::Data* ShopTabController::Current() {
  const auto found = std::ranges::find_if(_records, [](const auto& r) { return r->isCurrent; });
  return found == _records.end() ? nullptr : found->get();
}

void ShopTabController::OnSelectionChanged(int index) {
  // nowTabIndex starts at -1, so the first selection of tab 0 gets through. Selecting the same tab
  // again does not rebuild the grid.
  if (_records.empty() || index == nowTabIndex) return;
  nowTabIndex = index;
  // Ids are unique, so at most one record is current, which Current relies on.
  for (const auto& record : _records) record->isCurrent = record->id == index;
  if (ShopTabCell::Data* current = Current()) {
    _nowTabLabel->SetData(current->tabName, &current->consumeItem, current->isBadge);
    _itemController->SetData(current->shopId, current->shopCommonId, current->consumeItem,
                             current->sellItems);
    if (const auto callback = _onChangedTab) callback(current->consumeItem, current->isDailyFree);
  }
  // Cells read isCurrent only when their content is updated, so the marks of the old and new tab
  // change with this refresh.
  _scrollView->FocusOnScrollView().RefreshView();
  SelectPosition(index);
}

// Takes the record by value, so it does not depend on the list keeping it. nowTabIndex is not
// changed here; only OnSelectionChanged does that.
Task<> ShopTabController::OnClickCell(ShopTabCell::Data record) {
  if (record.id == nowTabIndex) return {};
  return ScrollToTab(record.id);
}

void ShopTabController::OnUpdateData(const Rows<UserShopCommonCounterModel>& counters) {
  if (counters.empty()) return;
  for (const auto& counter : counters) {
    if (!counter) continue;
    const auto found = std::ranges::find_if(_records, [&](const auto& record) {
      return record->shopId == counter->shopId && record->shopCommonId == counter->shopCommonId;
    });
    // The badge is worked out afresh from ServerData::userShop and not from the counters passed
    // in, so the store must hold the new values before this is called.
    if (found != _records.end()) (*found)->isBadge = IsExistFreeBuy(found->get());
  }
  // The label of the current tab was given its own copy of the badge state and has to be told
  // separately.
  if (ShopTabCell::Data* current = Current()) {
    _nowTabLabel->SetData(current->tabName, &current->consumeItem, current->isBadge);
  }
  _scrollView->FocusOnScrollView().RefreshView();
}

// --- The page ---

Task<> ShopPrefabSceneController::OnCreate() {
  _context = GetSceneContext<ShopSceneContext>();
  // Without a context the page sets up no tabs and subscribes to nothing.
  if (!_context) co_return;
  InitializeTab();
  InitializeLineup();
  // Currency has no channel of its own, but every answer speaks on the items' one.
  ServerObverver::UserItem::UpdateSubject.Subscribe(
      this, [this](const auto&) { UpdateConsumeItemCount(); });
  // Deleted select tickets are announced on a channel of their own, and the count at the top may
  // be one of them.
  ServerObverver::UserSelectticket::DeleteSubject.Subscribe(
      this, [this](const auto&) { UpdateConsumeItemCount(); });
}

void ShopPrefabSceneController::InitializeTab() {
  std::vector<ShopTabData> tabs;
  for (const auto& shop : MasterDataAccessor::shop.All()) {
    // A shop gets no tab of its own: an open shop with two open counters makes two tabs, and one
    // without counters makes none.
    if (!IsOpen(*shop) || !MasterDataAccessor::shopCommon.IsExists(shop->id)) continue;
    for (const auto& common : MasterDataAccessor::shopCommon.All(shop->id)) {
      if (!IsOpen(*common)) continue;
      ShopTabData tab;
      tab.shopId = shop->id;
      tab.commonId = common->id;
      const auto consumes = DataConvertUtil::RewardList(common->consumeItem, true).rewardList;
      // Only the first item a counter takes is shown on its tab and at the top of the page.
      if (!consumes.empty()) tab.consumeItem = consumes.front();
      tab.tabName = shop->name;
      // A counter without stocks still gets its tab, with an empty grid. The empty notice depends
      // on tabs, not on stocks.
      if (MasterDataAccessor::shopStock.IsExists(shop->id, common->id)) {
        for (const auto& stock : MasterDataAccessor::shopStock.All(shop->id, common->id)) {
          if (!IsOpen(*stock)) continue;
          // One stock is enough to mark the tab, but only if it is on sale now, since closed ones
          // are skipped before this.
          if (stock->isDailyFree >= 1) tab.isDailyFree = true;
          tab.stocks.push_back(stock);
        }
      }
      tabs.push_back(std::move(tab));
    }
  }
  _emptyObj->SetActive(tabs.empty());
  _tabController->Initialize(_context->shopId, _context->shopCommonId, &tabs,
                             Bind(this, &Self::OnChangedTab));
}

void ShopPrefabSceneController::OnChangedTab(const DataConvertUtil::RewardData& consumeItem,
                                             bool isDailyFree) {
  // Must be kept before UpdateConsumeItemCount, which reads it here and again whenever the
  // player's items change.
  _consumeItem = consumeItem;
  ShopUtil::SetIconUnitItem(_consumeIcon, consumeItem.rewardType, consumeItem.masterId, 0, false);
  UpdateConsumeItemCount();
  UpdateLineupDescription(isDailyFree);
}

void ShopPrefabSceneController::UpdateConsumeItemCount() {
  // Item changes can arrive while no tab has been selected, for instance when no shop is open.
  if (!_consumeItem) return;
  _consumeCountText->SetText(ShopUtil::GetUserItemCount(*_consumeItem, false));
}

void ShopPrefabSceneController::UpdateLineupDescription(bool isDailyFree) {
  // A tab with a daily free stock says that part of the lineup changes; the others announce the
  // next lineup.
  _lineupDescriptionText->SetText(
      std::string(isDailyFree ? LineupDescription1 : LineupDescription2));
}

void ShopPrefabSceneController::InitializeLineup() {
  const int resetHour = ConstantMasterAccessor::GetIntValue(ConstantId::kDayResetHour);
  _lineupTimeText->SetText(NextLineupTimeText(ServerData::Now(), resetHour));
}

}  // namespace ostrel
