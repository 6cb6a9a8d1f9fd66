/*
 * Lets the player choose an item to receive and an item to give, then sends the pair as a trade
 * after a confirmation. The slot, the type tab and the member filter all lead to UpdateItemList,
 * which fetches a type's owned rows if they are not held and fills the grid from MakeRecords. A
 * tapped cell reports back through onSelected, and the choice is kept per slot, so changing tab,
 * slot or filter does not lose it. Success travels outwards from the confirmation to the selection
 * popup and on to the callback given to Initialize.
 */
#include "circle/trade/guild_trade_select_item_popup.h"

#include <algorithm>

#include "circle/facade/guild_icons.h"
#include "circle/facade/guild_requests.h"
#include "data/api/requests/guild_trade_requests.h"
#include "data/stores/room_stores.h"
#include "engine/scene/register.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/switching_button.h"
#include "widgets/button/tab_controller.h"
#include "widgets/image/base_async_image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GuildTradeSelectItemCell, _roomItemImage, _disableObj, _disableText, _selectedImage,
                OnClickCell);
OSTREL_REGISTER(GuildTradeSelectItemPopup, _tabController, _gridView, _receiveItemAddIcon,
                _receiveItemSelectItem, _receiveItemSelectedIcon, _receiveItemIcon,
                _receiveDescription, _giveItemAddIcon, _giveItemSelectItem, _giveItemSelectedIcon,
                _giveItemIcon, _giveDescription, _filterButton, _emptyText, OnClickReceiveItem,
                OnClickGiveItem, OnclickFilter);
OSTREL_REGISTER(GuildTradeExecConfirmPopup, _receiveItem, _giveItem);

namespace {

constexpr char kFilterTitle[] = "絞り込み";

void Tooltip(const char* text) {
  AppliTooltipManager::instance->ShowPopTooltip(text, true, AppliEnum::FontColorType::black);
}

}  // namespace

// An item can carry both flags, as when 2 are owned, 2 are placed and 1 is on exhibit; the placed
// text wins because it is tested first.
void GuildTradeSelectItemCell::Show(const Data& data) {
  _disableObj->SetActive(data.isSetting || data.isTrading);
  if (data.isSetting) {
    _disableText->SetText(DisableSettingText);
  } else if (data.isTrading) {
    _disableText->SetText(DisableExhibitText);
  }
  _selectedImage->SetActive(data.isSelect);
  // Remembers the item last drawn, so that a redraw for a selection change does not set the same
  // icon again.
  if (data.roomItem && data.roomItem->id != _nowRoomItemId) {
    _nowRoomItemId = data.roomItem->id;
    GuildUtil::SetIconUnitRoom(_roomItemImage, _nowRoomItemId);
  }
}

void GuildTradeSelectItemCell::OnClickCell() {
  if (!HasItem()) return;
  const Data& data = item();
  // A disabled cell explains itself and stops here, so an item without a free copy does not reach
  // onSelected.
  if (data.isSetting || data.isTrading) {
    Tooltip(NoTradingText);
    return;
  }
  if (data.onSelected) data.onSelected(data.index, data.roomItem);
}

// Files the given rows under typeId, so the first list is drawn without a request. typeId should
// be the first tradable type, because the tab shown is _currentTabIndex, which starts at 0. The
// fields have to be set before UpdateSelectType at the end, which builds the list from them.
void GuildTradeSelectItemPopup::Initialize(int typeId, Rows<UserRoomItemModel> userRoomItems,
                                           Rows<UserRoomItemTradingModel> userRoomItemTrading,
                                           Callback onSuccess) {
  _currentType = typeId;
  _userRoomItemsMap[typeId] = std::move(userRoomItems);
  _tradingRoomItems = std::move(userRoomItemTrading);
  _onSuccess = std::move(onSuccess);
  const auto allRoomItems = MasterDataAccessor::roomItem.All();
  _allRoomItems.assign(allRoomItems.begin(), allRoomItems.end());
  _roomItemTypes.clear();
  std::vector<std::string> names;
  for (const auto& type : MasterDataAccessor::roomItemType.All()) {
    if (type->isTrade != 1) continue;
    // Types and names are pushed together, so a tab's index is also the index of its type in
    // _roomItemTypes.
    _roomItemTypes.push_back(type);
    names.push_back(type->name);
  }
  _tabController->Initialize({.tabButtonNameList = names,
                              .initIndex = _currentTabIndex,
                              .onClickTab = Bind(this, &GuildTradeSelectItemPopup::OnClickTab)});
  _gridView->SetPrefabCellSize();
  UpdateFilterButton();
  UpdateSelectType();
}

void GuildTradeSelectItemPopup::OnClickReceiveItem() {
  _selectType = SelectType::RECEIVE;
  UpdateSelectType();
}

void GuildTradeSelectItemPopup::OnClickGiveItem() {
  _selectType = SelectType::GIVE;
  UpdateSelectType();
}

// The list is rebuilt as well as the markers, because the two slots offer different items and mark
// different choices.
void GuildTradeSelectItemPopup::UpdateSelectType() {
  _receiveItemSelectedIcon->SetActive(_selectType == SelectType::RECEIVE);
  _giveItemSelectedIcon->SetActive(_selectType == SelectType::GIVE);
  UpdateItemList();
}

// Leaves the choices of both slots alone, so the item wanted and the item given may come from
// different types.
void GuildTradeSelectItemPopup::OnClickTab(int index) {
  if (index < 0 || index >= std::ssize(_roomItemTypes)) return;
  _currentTabIndex = index;
  _currentType = _roomItemTypes[index]->id;
  UpdateItemList();
}

// A type's owned rows are asked for once; the answer is filed under the type it was asked for, so
// that a late one does not fill the tab shown meanwhile. A refused answer files nothing. While a
// type's rows are on their way, a rebuild for it leaves the drawing to the one that asked.
Task<> GuildTradeSelectItemPopup::UpdateItemList() {
  // Copied before the wait, since _currentType follows the tab and may differ when the answer
  // arrives.
  const int typeId = _currentType;
  if (!_userRoomItemsMap.contains(typeId)) {
    // Clears the previous type's items, which could otherwise still be tapped under the new tab
    // while the request runs.
    _gridView->SetItems(std::vector<GuildTradeSelectItemCellData>{});
    // insert reports false when the type is already being asked for. Going from type 5 to 4 and
    // back to 5 during the wait sends one request for 5, and its answer draws the list.
    if (!_requestingTypes.insert(typeId).second) co_return;
    const auto answer = co_await TradeItemListRequest(typeId);
    // Removed whether the answer came or was refused, so that a refused type is asked for again on
    // the next rebuild.
    _requestingTypes.erase(typeId);
    if (answer) _userRoomItemsMap[typeId] = answer->user_room_item;
    // Another rebuild has begun meanwhile, for the tab now shown.
    if (typeId != _currentType) co_return;
  }
  // Built after the wait, so it follows the slot and filter in force now. After a refusal there
  // are no owned rows: the receive slot still lists the type's items, the give slot lists none.
  auto records = MakeRecords();
  _emptyText->SetActive(records.empty());
  _gridView->SetItems(std::move(records));
  _gridView->ScrollToTop();
}

Task<std::shared_ptr<GuildTradeItemListResponse>> GuildTradeSelectItemPopup::TradeItemListRequest(
    int typeId) {
  co_return co_await GuildUtil::PostChecked<GuildTradeItemListRequest>({.typeId = typeId});
}

// For the receive slot, lists the type's items whether owned or not, with no cell disabled. For
// the give slot, lists owned items and works out from the owned, placed and exhibited numbers
// whether a copy is free.
std::vector<GuildTradeSelectItemCellData> GuildTradeSelectItemPopup::MakeRecords() {
  std::vector<GuildTradeSelectItemCellData> records;
  static const Rows<UserRoomItemModel> kNone;
  const auto found = _userRoomItemsMap.find(_currentType);
  // kNone is a named object, so owned can refer either to it or to the map's rows without copying
  // them.
  const Rows<UserRoomItemModel>& owned = found == _userRoomItemsMap.end() ? kNone : found->second;
  const int selectedId = GetSelectItemId();
  const auto arranged = ServerData::userRoomPage->GetArrangedRoomItemMap();
  const bool isFiltered = IsFiltered(_filterInfo);
  // The filter is read under isFiltered because _filterInfo is an optional that may hold nothing.
  const auto members =
      isFiltered ? _filterInfo->GetSelectedIdList(FilterCategory::MAIN_MEMBER) : std::vector<int>{};
  for (const auto& roomItem : _allRoomItems) {
    if (roomItem->type != _currentType) continue;
    const auto ownedRow =
        std::ranges::find_if(owned, [&](const auto& row) { return row->itemId == roomItem->id; });
    // Also protects the give branch below, which dereferences ownedRow without a further test.
    if (_selectType != SelectType::RECEIVE && ownedRow == owned.end()) continue;
    if (isFiltered && std::ranges::find(members, roomItem->memberId) == members.end()) continue;
    GuildTradeSelectItemCellData record;
    record.roomItem = roomItem;
    if (_selectType == SelectType::GIVE) {
      const int number = (*ownedRow)->number;
      const auto placedAt = arranged.find(roomItem->id);
      const int placed = placedAt == arranged.end() ? 0 : placedAt->second;
      const auto tradingRow = std::ranges::find_if(
          _tradingRoomItems, [&](const auto& row) { return row->itemId == roomItem->id; });
      const int trading = tradingRow == _tradingRoomItems.end() ? 0 : (*tradingRow)->number;
      // Copies on exhibit are not subtracted. With 3 owned and 1 placed, two are free and the cell
      // stays enabled; with 2 owned and 2 placed, none is free and isSetting is set; with number
      // 0, none placed and 1 on exhibit, isTrading is set.
      const bool noFree = number - placed < 1;
      // A row with no copy owned, placed or on exhibit has nothing to show and is skipped.
      if (placed == 0 && trading == 0 && noFree) continue;
      record.isSetting = noFree && placed > 0;
      record.isTrading = noFree && trading > 0;
    }
    // Counts the records kept, not the items visited, so it equals the grid position that
    // OnSelectedCell compares with.
    record.index = static_cast<int>(records.size());
    record.isSelect = roomItem->id == selectedId;
    record.onSelected = Bind(this, &GuildTradeSelectItemPopup::OnSelectedCell);
    records.push_back(std::move(record));
  }
  return records;
}

std::vector<GuildTradeSelectItemCellData> GuildTradeSelectItemPopup::Records() const {
  std::vector<GuildTradeSelectItemCellData> records;
  for (int i = 0; i < _gridView->DataCount(); ++i) {
    records.push_back(_gridView->ItemAt<GuildTradeSelectItemCellData>(i));
  }
  return records;
}

// Moves the mark within the existing records instead of calling UpdateItemList, which would scroll
// the list back to the top under the player's finger.
void GuildTradeSelectItemPopup::OnSelectedCell(int index, DtoPtr<DTORoomItem> item) {
  UpdateSelectItem(item);
  for (int i = 0; i < _gridView->DataCount(); ++i) {
    _gridView->ItemAt<GuildTradeSelectItemCellData>(i).isSelect = i == index;
  }
  _gridView->RefreshView();
}

// Writes the choice into the active slot and switches that slot from its add icon to the item's
// icon and name. A null item, or no active slot, leaves both choices as they were.
void GuildTradeSelectItemPopup::UpdateSelectItem(const DtoPtr<DTORoomItem>& item) {
  if (!item || _selectType == SelectType::NONE) return;
  const bool isGive = _selectType == SelectType::GIVE;
  (isGive ? _selectGiveItem : _selectReceiveItem) = item;
  (isGive ? _giveItemAddIcon : _receiveItemAddIcon)->SetActive(false);
  (isGive ? _giveItemSelectItem : _receiveItemSelectItem)->SetActive(true);
  const auto& description = isGive ? _giveDescription : _receiveDescription;
  description->SetFontColor(AppliEnum::FontColorType::black);
  description->SetText(item->name);
  // A reference to the slot's own field, so the assignment below is remembered and choosing the
  // same item again does not set its icon anew.
  int& nowId = isGive ? _nowGiveItemId : _nowReceiveItemId;
  if (item->id != nowId) {
    nowId = item->id;
    GuildUtil::SetIconUnitRoom(isGive ? _giveItemIcon : _receiveItemIcon, nowId);
  }
}

int GuildTradeSelectItemPopup::GetSelectItemId() const {
  // The nullptr branch makes the whole expression a temporary, and binding it to a const reference
  // keeps it alive until the return.
  const auto& item = _selectType == SelectType::GIVE      ? _selectGiveItem
                     : _selectType == SelectType::RECEIVE ? _selectReceiveItem
                                                          : nullptr;
  // 0 stands for no choice, so MakeRecords marks nothing as long as no item has the id 0.
  return item ? item->id : 0;
}

Task<> GuildTradeSelectItemPopup::OnclickFilter() {
  co_await AppliUiPopupManager::ShowFilterPopup({FilterCategory::MAIN_MEMBER},
                                                Bind(this,
                                                     [this](FilterInfo filterInfo) {
                                                       // Stored before the rebuild, which reads it in
                                                       // MakeRecords. An item already chosen stays chosen
                                                       // even if the new filter hides it.
                                                       _filterInfo = std::move(filterInfo);
                                                       UpdateItemList();
                                                       UpdateFilterButton();
                                                     }),
                                                _filterInfo, kFilterTitle);
}

void GuildTradeSelectItemPopup::UpdateFilterButton() {
  _filterButton->SetFilterState(IsFiltered(_filterInfo));
}

// Needs both slots filled before it asks for confirmation. The callback runs just when the trade
// was accepted; after a refusal this popup stays open with both choices intact.
Task<> GuildTradeSelectItemPopup::OnClickPositive() {
  if (!_selectReceiveItem || !_selectGiveItem) {
    Tooltip(ItemSelectText);
    co_return;
  }
  const auto popup = co_await AppliUiPopupManager::Show<GuildTradeExecConfirmPopup>(
      GuildTradeExecConfirmPopup::kPrefab);
  if (!popup) co_return;
  popup->Initialize(_selectReceiveItem, _selectGiveItem, Bind(this, [this] {
                      // The caller is told first and this popup closes next; the confirmation
                      // closes itself after the callback returns.
                      CallIfSet(_onSuccess);
                      Close(true);
                    }));
}

void GuildTradeExecConfirmPopup::Initialize(DtoPtr<DTORoomItem> receiveItem,
                                            DtoPtr<DTORoomItem> giveItem, Callback onSuccess) {
  _selectReceiveItem = std::move(receiveItem);
  _selectGiveItem = std::move(giveItem);
  _onSuccess = std::move(onSuccess);
  if (_selectReceiveItem) GuildUtil::SetIconUnitRoom(_receiveItem, _selectReceiveItem->id);
  if (_selectGiveItem) GuildUtil::SetIconUnitRoom(_giveItem, _selectGiveItem->id);
}

// Both ids are plain ints, so swapping them would compile and send the opposite trade; here the
// item wanted comes first.
Task<std::shared_ptr<GuildTradeExecResponse>> GuildTradeExecConfirmPopup::ExecTradeRequest(
    int receiveItemId, int giveItemId) {
  co_return co_await GuildUtil::PostChecked<GuildTradeExecRequest>(
      {.giveItemId = giveItemId, .receiveItemId = receiveItemId});
}

// A refusal (the limit of open trades among them) has told the player already; the choice stays
// open for another try.
Task<> GuildTradeExecConfirmPopup::ExecTrade() {
  // Without both items no request is sent, and the popup closes as unsuccessful.
  if (!_selectReceiveItem || !_selectGiveItem) co_return Close(false);
  const auto answer = co_await ExecTradeRequest(_selectReceiveItem->id, _selectGiveItem->id);
  if (!answer) co_return Close(false);
  Tooltip(TradeExecText);
  CallIfSet(_onSuccess);
  Close(true);
}

Task<> GuildTradeExecConfirmPopup::OnClickPositive() {
  co_await ExecTrade();
}

}  // namespace ostrel
