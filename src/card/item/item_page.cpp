/*
 * Builds the item page's two lists from the user's recoveries, items, tickets and select tickets,
 * shows the selected entry in a detail panel, and sells items through two popups.
 * GenerateItemListMap makes the lists; SelectItem marks an entry, hands the list to the grid and
 * has the panel choose what its button does. The tab index and the selected index are the shared
 * state, and are copied to the scene context as they change. An update of the recovery or item
 * store rebuilds the lists, which is how the page follows a sale.
 */
#include "card/item/item_page.h"

#include <algorithm>
#include <array>

#include "card/card_page_schedulers.h"
#include "data/api/requests/shop_requests.h"
#include "data/common/appli_const.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/master/item_tables.h"
#include "data/rules/gacha_options.h"
#include "data/rules/shop_rules.h"
#include "data/stores/item_stores.h"
#include "data/stores/server_data.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "shell/destinations.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/popup/item_detail.h"
#include "widgets/button/base_rich_text_button.h"
#include "widgets/button/tab_controller.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/number/selection_input_number_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;
using TabType = ItemPrefabSceneController::TabType;

// Master item types decide the tab. A type in neither of these two lists keeps its item off the
// page, so a new type has to be added to one of them.
constexpr std::array kItemTabTypes = {std::string_view("Coin"), std::string_view("FanUp")};
constexpr std::array kGrowthTabTypes = {
    std::string_view("CardSkillLevelUp"),   std::string_view("CardLevelUp"),
    std::string_view("CardExceedMember"),   std::string_view("CardStatusRank"),
    std::string_view("CardExceed"),         std::string_view("CardExceedMemberSeries"),
    std::string_view("CardAwakeningMember")};

// A template because the two arrays differ in length, and the length is part of a std::array's
// type.
template <class Types>
bool IsOneOf(const Types& types, std::string_view type) {
  return std::ranges::find(types, type) != types.end();
}

// The soonest end among tickets of one kind, or nullopt for no tickets. Ends on the 10th, the 5th
// and the 20th give the 5th.
template <class Ticket>
std::optional<DateTime> EarliestExpiry(const Rows<Ticket>& tickets) {
  std::optional<DateTime> earliest;
  for (const auto& ticket : tickets) {
    const DateTime at = AppliDateTimeUtil::StringToDateTime(ticket->expiredAt);
    if (!earliest || at < *earliest) earliest = at;
  }
  return earliest;
}

void Tooltip(std::string text) {
  AppliTooltipManager::instance->ShowPopTooltip(std::move(text));
}

// Reads the store at the moment of the call, so the same call before and after a sale can give
// different numbers.
int Held(int itemId) {
  return ServerData::userItem->GetNumberByItemId(itemId);
}

}  // namespace

OSTREL_REGISTER(ItemListUnit, _iconUnit, _selectedFrame, OnClick);

void ItemListUnit::UpdateContent(const std::shared_ptr<CellItemData>& item) {
  const auto next = std::dynamic_pointer_cast<Data>(item);
  if (!next) return;
  // A cell without a record counts as reward type 1, master id 0 and count -1.
  const bool isSame =
      _data ? (_data->rewardType == next->rewardType && _data->masterId == next->masterId &&
               _data->count == next->count)
            : (next->rewardType == RewardType{1} && next->masterId == 0 && next->count == -1);
  // Replaced after the comparison above, which needs the old record, and before the icon and the
  // frame, which read the new one.
  _data = next;
  if (!isSame) {
    _iconUnit->SetData(
        {.rewardType = _data->rewardType, .masterId = _data->masterId, .count = _data->count});
  }
  // Set even when the icon is unchanged, because selecting an entry changes nothing but this flag.
  _selectedFrame->SetActive(_data->isSelected);
}

void ItemListUnit::OnClick() {
  if (_data && _data->onClick) _data->onClick(_data->index);
}

OSTREL_REGISTER(ItemPrefabSceneController, _tabController, _detailRoot, _textName, _detailIcon,
                _textCount, _textDescription, _textTerm, _sellOrUseButton, _noSelectedNotice,
                _gridView, _noItemNotice, OnClickTab, OnClickItemListUnit, OnClickRouteButton,
                OnClickSellOrUseButton);

// Builds both lists from scratch out of the stores, without touching the page. The first tab runs
// recoveries, items, tickets, select tickets, each group sorted by id; the second holds growth
// items. Both tabs are in the map from the start, so an empty tab is an empty list and not a
// missing key.
std::map<TabType, std::vector<ItemListUnitData>> ItemPrefabSceneController::GenerateItemListMap(
    std::function<void(int)> onClick) {
  std::map<TabType, std::vector<ItemListUnitData>> map{{TabType::Item, {}}, {TabType::Growth, {}}};
  // Appends an entry and returns it to be filled. The reference is good until the next add to the
  // same tab, which may move the list's entries.
  const auto add = [&](TabType tab) -> ItemListUnitData& {
    auto& list = map[tab];
    // The index is the place within the tab and is what a tap reports: after two recoveries, the
    // first item on that tab has index 2.
    ItemListUnitData& entry = list.emplace_back(static_cast<int>(list.size()));
    entry.onClick = onClick;
    return entry;
  };

  auto recoveries = ServerData::userRecovery->All();
  // The rows are sorted in a vector of their own.
  std::vector<Row<UserRecoveryModel>> sortedRecoveries(recoveries.begin(), recoveries.end());
  std::ranges::sort(sortedRecoveries, {}, &UserRecoveryModel::recoveryId);
  for (const auto& row : sortedRecoveries) {
    // A row can remain with nothing left of it; it is not listed.
    if (row->number < 1) continue;
    const auto master = Master::recovery.Find(row->recoveryId);
    if (!master) continue;
    ItemListUnitData& entry = add(TabType::Item);
    entry.rewardType = RewardType::RECOVERY;
    entry.masterId = row->recoveryId;
    entry.count = row->number;
    entry.name = master->name;
    entry.description = master->description;
  }

  auto items = ServerData::userItem->All();
  std::vector<Row<UserItemModel>> sortedItems(items.begin(), items.end());
  std::ranges::sort(sortedItems, {}, &UserItemModel::itemId);
  for (const auto& row : sortedItems) {
    // The coin is kept as an item too, but is left off the page.
    if (row->number < 1 || row->itemId == AppliConst::ITEM_COIN_ID) continue;
    const auto master = Master::item.Find(row->itemId);
    if (!master) continue;
    TabType tab{};
    if (IsOneOf(kItemTabTypes, master->type)) {
      tab = TabType::Item;
    } else if (IsOneOf(kGrowthTabTypes, master->type)) {
      tab = TabType::Growth;
    } else {
      // Skipped before add is called, so no half-filled entry or gap in the indexes is left
      // behind.
      continue;
    }
    ItemListUnitData& entry = add(tab);
    entry.rewardType = RewardType::ITEM;
    entry.masterId = row->itemId;
    entry.count = row->number;
    entry.name = master->name;
    entry.description = master->itemEffect;
    // Sell is filled in for items alone; the other kinds have no sale here.
    entry.sell = master->sell;
  }

  auto tickets = ServerData::userTicket->GetValidTicketMap();
  std::ranges::sort(tickets, {}, [](const auto& group) { return group.first; });
  for (const auto& [ticketId, rows] : tickets) {
    const auto master = Master::ticket.Find(ticketId);
    if (!master) continue;
    ItemListUnitData& entry = add(TabType::Item);
    entry.rewardType = RewardType::TICKET;
    entry.masterId = ticketId;
    // Each ticket is a row of its own, so the count is the number of rows: three rows show as one
    // entry with count 3 and the soonest of their three ends.
    entry.count = static_cast<int>(rows.size());
    entry.expireAt = EarliestExpiry(rows);
    entry.name = master->name;
    entry.description = master->description;
  }

  auto selectTickets = ServerData::userSelectticket->GetValidTicketsMap();
  std::ranges::sort(selectTickets, {}, [](const auto& group) { return group.first; });
  for (const auto& [selectTicketId, rows] : selectTickets) {
    const auto master = Master::selectticket.Find(selectTicketId);
    if (!master) continue;
    ItemListUnitData& entry = add(TabType::Item);
    entry.rewardType = RewardType::SELECTTICKET;
    entry.masterId = selectTicketId;
    entry.count = static_cast<int>(rows.size());
    entry.expireAt = EarliestExpiry(rows);
    entry.name = master->name;
    entry.description = master->description;
  }
  return map;
}

Task<> ItemPrefabSceneController::OnCreate() {
  _context = GetSceneContext<ItemSceneContext>();
  if (!_context) _context = std::make_shared<ItemSceneContext>();
  // An index from outside is forced onto a tab that exists: 7 becomes 1 and -3 becomes 0.
  _currentTabIndex = std::clamp(_context->initTabIndex, 0, 1);
  // Just the lower end is checked here. An index past the list is dealt with in
  // GetCurrentSelectedItemData, which then reports no selection.
  _currentSelectedIndex = std::max(0, _context->initSelectedIndex);
  _itemListMap = GenerateItemListMap(Bind(this, &Self::OnClickItemListUnit));
  _tabController->Initialize(
      {.initIndex = _currentTabIndex, .onClickTab = Bind(this, &Self::OnClickTab)});
  UpdateTab();
  // Subscribed after the first lists are built and shown, so OnStoreChanged has something to
  // compare with.
  ServerObverver::UserRecovery::UpdateSubject.Subscribe(this, [this] { OnStoreChanged(); });
  ServerObverver::UserItem::UpdateSubject.Subscribe(this, [this] { OnStoreChanged(); });
  return {};
}

// Every answer notifies the stores, so the grid is left where it is unless the lists changed.
void ItemPrefabSceneController::OnStoreChanged() {
  auto next = GenerateItemListMap(Bind(this, &Self::OnClickItemListUnit));
  // What makes two entries the same on screen. isSelected is left out because fresh entries carry
  // no selection and would differ from the shown ones; onClick is left out because a std::function
  // cannot be compared with another.
  const auto key = [](const ItemListUnitData& entry) {
    return std::tuple(entry.rewardType, entry.masterId, entry.count, entry.expireAt);
  };
  bool isSame = next.size() == _itemListMap.size();
  for (auto& [tab, list] : next) {
    const auto& shown = _itemListMap[tab];
    // Equal in order as well as in content. A count that drops from 3 to 2 is enough to make the
    // lists differ.
    isSame = isSame && list.size() == shown.size() && std::ranges::equal(list, shown, {}, key, key);
  }
  if (isSame) return;
  _itemListMap = std::move(next);
  // The new entries have no mark, so the selection is put back by index. If entry 3 of four is
  // sold out, the list ends at 2 and nothing is selected; if entry 1 is sold out, the one after it
  // takes its place and is selected.
  SelectItem(_currentSelectedIndex);
}

// The tab index is cast straight to TabType, so the tabs' order on screen must match the enum's
// values. The list is returned by reference, and SelectItem changes its marks in place.
std::vector<ItemListUnitData>& ItemPrefabSceneController::CurrentList() {
  return _itemListMap[static_cast<TabType>(_currentTabIndex)];
}

// Returns a copy, so the caller's entry stays valid when the lists are rebuilt. An index outside
// the current list gives nullopt, which stands for nothing selected.
std::optional<ItemListUnitData> ItemPrefabSceneController::GetCurrentSelectedItemData() const {
  const auto found = _itemListMap.find(static_cast<TabType>(_currentTabIndex));
  if (found == _itemListMap.end() || _currentSelectedIndex < 0 ||
      _currentSelectedIndex >= std::ssize(found->second)) {
    return std::nullopt;
  }
  return found->second[_currentSelectedIndex];
}

void ItemPrefabSceneController::UpdateTab() {
  UpdateList();
  SelectItem(_currentSelectedIndex);
  // Scrolling belongs to a change of tab. SelectItem leaves the position alone, so a tap or a
  // store update does not move the grid.
  _gridView->ScrollToTop();
}

void ItemPrefabSceneController::UpdateList() {
  const auto& list = CurrentList();
  _gridView->SetItems(list);
  _noItemNotice->SetActive(list.empty());
}

// The single place where a selection is made. The marks are set before UpdateList, which passes
// the entries to the grid as they are then. An index past the end marks none and empties the
// panel.
void ItemPrefabSceneController::SelectItem(int index) {
  _context->initSelectedIndex = index;
  _currentSelectedIndex = index;
  for (auto& entry : CurrentList()) entry.isSelected = entry.index == index;
  UpdateList();
  UpdateItemDetail();
}

void ItemPrefabSceneController::OnClickTab(int index) {
  _context->initTabIndex = index;
  const int previous = std::exchange(_currentTabIndex, index);
  // A tap on the open tab keeps its selection and scroll position.
  if (previous == index) return;
  _currentSelectedIndex = 0;
  UpdateTab();
}

void ItemPrefabSceneController::OnClickItemListUnit(int index) {
  SelectItem(index);
}

void ItemPrefabSceneController::UpdateItemDetail() {
  const auto entry = GetCurrentSelectedItemData();
  _detailRoot->SetActive(entry.has_value());
  _noSelectedNotice->SetActive(!entry);
  if (!entry) {
    _textName->SetText("");
    // Dropped together with the panel, so the button cannot act on an entry that is gone.
    _sellOrUseButtonAction = {};
    return;
  }
  _textName->SetText(entry->name);
  _detailIcon->SetData(
      {.rewardType = entry->rewardType, .masterId = entry->masterId, .isShowCount = false});
  _textCount->SetText(entry->count);
  _textDescription->SetText(entry->description);
  _textTerm->SetActive(entry->expireAt.has_value());
  if (entry->expireAt) {
    _textTerm->SetText(AppliDateTimeUtil::DateTimeTostring(*entry->expireAt, EXPIRE_AT_FORMAT));
  }

  // Action and label are chosen together by the switch. An action left empty hides the button at
  // the end.
  std::function<void()> action;
  std::string label = "使用する";
  const int masterId = entry->masterId;
  // Captures the id by value, since it runs on a later tap when this call has returned. The shop
  // is also looked up at that tap, not when the panel is filled.
  const auto useInShop = [masterId](RewardType type, std::string missing) {
    const auto [shopId, shopCommonId] = GetTargetShopCommon(type, masterId);
    // A 0 in either id means that no shop takes this entry, and the tooltip says so.
    if (shopId != 0 && shopCommonId != 0) {
      Destination::Shop(shopId, shopCommonId);
    } else {
      Tooltip(std::move(missing));
    }
  };
  switch (entry->rewardType) {
    case RewardType::ITEM: {
      const auto master = Master::item.Get(masterId);
      // The type is tested before the price, so a "Coin" or "FanUp" item is offered for use even
      // if it has a sell price. Another type with sell 100 gets the sell button, and with sell 0
      // it gets none.
      if (master->type == "Coin") {
        action = [useInShop] {
          return useInShop(RewardType::ITEM, "対象のアイテムを使用できるショップが存在しません");
        };
      } else if (master->type == "FanUp") {
        action = [] { OpenPage<CardArtistRankFanUpScheduler>(); };
      } else if (entry->sell >= 1) {
        action = Bind(this, [this, masterId] { ShowSellPopup(masterId); });
        label = "売却";
      } else {
        label.clear();
      }
      break;
    }
    case RewardType::SELECTTICKET:
      action = [useInShop] {
        return useInShop(RewardType::SELECTTICKET,
                         "対象のセレクトチケットを使用できるショップが存在しません");
      };
      break;
    case RewardType::TICKET:
      action = [masterId] {
        const int gachaId = GachaUtil::GetTicketTargetAvailableGachaId(masterId);
        // An id below 1 means that no gacha accepts the ticket at present.
        if (gachaId < 1) {
          Tooltip("対象のガチャチケットを使用できるガチャが存在しません");
        } else {
          Destination::GachaTop(gachaId);
        }
      };
      break;
    case RewardType::RECOVERY:
      action = [] { AppliUiPopupManager::ShowStaminaRecoveryPopup(1); };
      break;
    default:
      break;
  }
  // Copied rather than moved, because action is tested again below to show or hide the button.
  _sellOrUseButtonAction = action;
  _sellOrUseButton->SetText(label);
  _sellOrUseButton->SetActive(static_cast<bool>(action));
}

// Gives the shop and its tab for a reward, as a pair that the caller checks for 0.
std::pair<int, int> ItemPrefabSceneController::GetTargetShopCommon(RewardType rewardType,
                                                                   int masterId) {
  const auto tab = ShopUtil::SearchShopCommon(rewardType, masterId);
  return {tab.shopId, tab.shopCommonId};
}

void ItemPrefabSceneController::OnClickSellOrUseButton() {
  if (_sellOrUseButtonAction) _sellOrUseButtonAction();
}

Task<> ItemPrefabSceneController::OnClickRouteButton() {
  const auto entry = GetCurrentSelectedItemData();
  // Can be empty if the entry went away since the panel was filled.
  if (!entry) co_return;
  co_await AppliUiPopupManager::ShowItemDetailPopup(
      {.rewardType = entry->rewardType, .masterId = entry->masterId});
}

// The id is captured by value, and the popup reads the name, count and price itself from the
// master and the store.
Task<> ItemPrefabSceneController::ShowSellPopup(int itemId) {
  co_await AppliUiPopupManager::Show<ItemSellPopup>(
      ItemSellPopup::kPrefab, [itemId](ItemSellPopup& popup) { popup.SetData({itemId}); });
}

OSTREL_REGISTER(ItemSellPopup, _iconUnit, _textName, _textCount, _selectionInputNumberUnit,
                _textPrice);

void ItemSellPopup::SetData(Data data) {
  _data = data;
  const auto master = Master::item.Get(data.itemId);
  _iconUnit->SetData(
      {.rewardType = RewardType::ITEM, .masterId = data.itemId, .isShowCount = false});
  _textName->SetText(master->name);
  _textCount->SetText(Held(data.itemId));
  _selectionInputNumberUnit->callBackInteger = Bind(this, &Self::OnChangeNumber);
  // The lower end is 1, and std::max keeps the upper end from falling below it: holding 12 gives 1
  // to 12, and holding 0 gives 1 to 1.
  _selectionInputNumberUnit->SetMinMax(1, static_cast<float>(std::max(1, Held(data.itemId))), true,
                                       true);
}

void ItemSellPopup::OnChangeNumber(int number) {
  // Widened to 64 bits before the multiplication. 50,000 pieces at 50,000 each make 2,500,000,000,
  // which is more than a 32-bit int can hold.
  _textPrice->SetText(static_cast<std::int64_t>(number) * Master::item.Get(_data.itemId)->sell);
}

// A refused sale says why, and shows no result.
Task<> ItemSellPopup::OnClickPositive() {
  // A second tap while a sale is under way is dropped, so the same sale is not posted twice.
  if (_isSending) co_return;
  // Its scope is the whole coroutine, the waits included, so it covers the refused path as well.
  const ScopedFlag sending(_isSending);
  const int coinId = ConstantMasterAccessor::GetIntValue(ConstantId::ITEM_SELL_COIN_ITEM_ID);
  // Both counts are read before the request, because Held gives the store's present number and the
  // old ones could not be read back afterwards.
  const int itemCountBefore = Held(_data.itemId);
  const int coinCountBefore = Held(coinId);
  const auto request = std::make_shared<ShopSellRequest>();
  request->requestBody.masterId = _data.itemId;
  request->requestBody.quantity = _selectionInputNumberUnit->GetNumberInteger();
  const auto answer = co_await request->Post();
  if (!request->ok) {
    const std::string& reason = request->GetResultCommon().ed;
    // The server's own reason is preferred; the fixed text stands in when it is empty. Close is
    // not reached on this path, so the popup stays open and another number can be tried.
    ShowToast(reason.empty() ? "売却できませんでした" : reason);
    co_return;
  }
  Close(true);
  // Held is called again here for the counts after the sale. The result goes to the popup as a
  // value, so it does not depend on this popup staying alive.
  const ItemSellResultPopup::Data result{.itemId = _data.itemId,
                                         .itemCountBefore = itemCountBefore,
                                         .itemCountAfter = Held(_data.itemId),
                                         .coinCountBefore = coinCountBefore,
                                         .coinCountAfter = Held(coinId),
                                         .toPresentBox = answer && !answer->user_present.empty()};
  co_await AppliUiPopupManager::Show<ItemSellResultPopup>(
      ItemSellResultPopup::kPrefab,
      [result](ItemSellResultPopup& popup) { popup.SetData(result); });
}

OSTREL_REGISTER(ItemSellResultPopup, _iconUnit, _textName, _textItemBefore, _textItemAfter,
                _textCoinBefore, _textCoinAfter, _coinUpMark, _presentBoxNotice);

void ItemSellResultPopup::SetData(Data data) {
  _iconUnit->SetData(
      {.rewardType = RewardType::ITEM, .masterId = data.itemId, .isShowCount = false});
  _textName->SetText(Master::item.Get(data.itemId)->name);
  _textItemBefore->SetText(data.itemCountBefore);
  _textItemAfter->SetText(data.itemCountAfter);
  _textCoinBefore->SetText(data.coinCountBefore);
  _textCoinAfter->SetText(data.coinCountAfter);
  // Held coins going from 100 to 150 show the mark and a blue number. If they stay at 100, as they
  // can when the proceeds go to the present box, the number is black and the mark hidden.
  const bool isUp = data.coinCountBefore < data.coinCountAfter;
  _coinUpMark->SetActive(isUp);
  _textCoinAfter->SetFontColor(isUp ? AppliEnum::FontColorType::blue
                                    : AppliEnum::FontColorType::black);
  _presentBoxNotice->SetActive(data.toPresentBox);
}

}  // namespace ostrel
