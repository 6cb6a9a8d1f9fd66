/*
 * Shows the goods of one category at a time, sorted by what can still be placed, and passes the
 * chosen one to callbacks given by the opener. SetData sets the starting tab and draws everything;
 * after that a tap on a tab, a new filter or a change in the owned goods rebuilds the list from
 * master data, the player's stores and the placed counts. Placing goes through OnClickPlace,
 * whether from the list or from the detail popup. On closing, the tab and filter go back to the
 * opener.
 */
#include "room/top/room_top_item_list_popup.h"

#include <algorithm>

#include "data/common/reward_type.h"
#include "data/master/card_tables.h"
#include "data/master/member_tables.h"
#include "data/master/room_tables.h"
#include "data/stores/card_stores.h"
#include "data/stores/room_stores.h"
#include "data/stores/server_obverver.h"
#include "engine/scene/register.h"
#include "room/top/room_top_frame_select_popup.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/popup/item_detail.h"
#include "widgets/scroll/grid_view.h"
#include "widgets/scroll/scroll_rect_view.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;
using Category = RoomTopItemListPopup::Category;
using Item = RoomTopItemListInteriorUnit::Data;

// The filter's option of owned goods only; the first is every good.
constexpr int kOnlyOwned = 2;

// Goods that are nowhere placed have no entry in the map and count as 0.
int CountOf(const std::map<int, int>& counts, int key) {
  const auto found = counts.find(key);
  return found == counts.end() ? 0 : found->second;
}

// The higher rank comes first in the list. Owning 3 with 1 placed gives 3, owning 2 with both
// placed gives 2, and owning none gives 1. The check for none must come first, or 0 owned and 0
// placed would pass for all placed.
int RankOf(const Item& item) {
  if (item.ownCount == 0) return 1;
  return item.ownCount == item.setCount ? 2 : 3;
}

}  // namespace

OSTREL_REGISTER(RoomTopItemListPopup, _categoryListScroll, _interiorListGridView, _filterLabelText,
                OnClickFilterButton);

void RoomTopItemListPopup::SetData(Data data) {
  _data = std::move(data);
  // The current tab must be set before the updates below, which read it to mark the tab and to
  // choose the goods.
  _currentCategory = _data.initCategory;
  _currentItemTypeId = _data.initItemTypeId;
  UpdateCategoryList();
  UpdateInteriorList();
  UpdateFilterLabelText();
  // Goods bought while the list is open change the counts, so the list is drawn again when the
  // store reports an update.
  ServerObverver::UserRoomItem::UpdateSubject.Subscribe(this, [this] { UpdateInteriorList(); });
}

void RoomTopItemListPopup::UpdateCategoryList() {
  std::vector<RoomTopItemListCategoryUnit::Data> tabs;
  // The units are made anew on each call, as the selected mark is part of their data.
  const auto tab = [&](std::string name, Category category, int typeId, bool isSelected) {
    RoomTopItemListCategoryUnit::Data data;
    data.name = std::move(name);
    data.category = category;
    data.roomItemTypeId = typeId;
    data.isSelected = isSelected;
    data.onClick = Bind(this, &RoomTopItemListPopup::OnClickCategory);
    tabs.push_back(std::move(data));
  };
  tab("壁", Category::BG, 0, _currentCategory == Category::BG);
  tab("棚", Category::DISPLAY, 0, _currentCategory == Category::DISPLAY);
  tab("ブロマイド", Category::BROMIDE, 0, _currentCategory == Category::BROMIDE);
  // All of these tabs share one category, so the type id is needed as well to tell which is
  // selected. The three fixed tabs above use type 0.
  for (const auto& type : Master::roomItemType.All()) {
    tab(type->name, Category::ROOMITEM, type->id,
        _currentCategory == Category::ROOMITEM && _currentItemTypeId == type->id);
  }
  _categoryListScroll->SetItems(std::move(tabs));
}

void RoomTopItemListPopup::UpdateInteriorList() {
  _interiorListGridView->SetItems(GetInteriorListItemList(_currentCategory, _currentItemTypeId));
  // Another category or filter can give a shorter list, so the old scroll position is not kept.
  _interiorListGridView->ScrollToTop();
}

bool RoomTopItemListPopup::IsOnlyOwned() const {
  if (!_data.filterInfo) return false;
  const auto ids = _data.filterInfo->GetSelectedIdList(FilterCategory::OWN);
  // Only the first selected id counts; no filter or no selection means every good.
  return !ids.empty() && ids.front() == kOnlyOwned;
}

void RoomTopItemListPopup::UpdateFilterLabelText() {
  // Either condition is enough, so the label reads ON for owned goods only even if isFiltered is
  // not set.
  const bool isOn = (_data.filterInfo && _data.filterInfo->isFiltered) || IsOnlyOwned();
  _filterLabelText->SetText(isOn ? "ON" : "OFF");
}

std::vector<Item> RoomTopItemListPopup::GetInteriorListItemList(Category category,
                                                                int roomItemTypeId) {
  std::vector<int> members;
  bool onlyOwned = false;
  if (_data.filterInfo) {
    members = _data.filterInfo->GetSelectedIdList(FilterCategory::MAIN_MEMBER_OTHER);
    onlyOwned = IsOnlyOwned();
  }
  const auto passes = [&](int memberId) {
    // An empty selection lets every member through. Otherwise a good whose member id is not among
    // those selected is left out.
    return members.empty() || std::ranges::find(members, memberId) != members.end();
  };
  const auto record = [&](int masterId, std::string name, int owned, int placed) {
    Item item;
    item.category = category;
    item.masterId = masterId;
    item.name = std::move(name);
    item.ownCount = owned;
    item.setCount = placed;
    item.onClickPlace = Bind(this, &RoomTopItemListPopup::OnClickPlace);
    // A bromide has no detail popup here, so its info callback stays empty.
    if (category != Category::BROMIDE)
      item.onClickInfo = Bind(this, &RoomTopItemListPopup::OnClickInfo);
    return item;
  };

  std::vector<Item> items;
  switch (category) {
    case Category::BG:
      for (const auto& bg : Master::roomBg.All()) {
        if (!passes(bg->memberId)) continue;
        // Walls and shelves are owned or not, without a number. They are recorded as 1 or 0 owned
        // and 0 placed, so they rank 3 or 1 and never as all placed.
        const bool owned = ServerData::userRoomBg->GetByMasterId(bg->id) != nullptr;
        if (onlyOwned && !owned) continue;
        items.push_back(record(bg->id, bg->name, owned ? 1 : 0, 0));
      }
      break;
    case Category::DISPLAY:
      for (const auto& display : Master::roomDisplay.All()) {
        if (!passes(display->memberId)) continue;
        const bool owned = ServerData::userRoomDisplay->GetByMasterId(display->id) != nullptr;
        if (onlyOwned && !owned) continue;
        items.push_back(record(display->id, display->name, owned ? 1 : 0, 0));
      }
      break;
    case Category::BROMIDE:
      // This goes through the player's cards rather than the master table, so the filter for owned
      // goods has nothing to remove. A card missing from the master data is skipped.
      for (const auto& owned : ServerData::userCard->All()) {
        const auto card = Master::card.Find(owned->cardId);
        if (!card || !passes(card->memberId)) continue;
        const auto series = Master::cardSeries.Find(card->seriesId);
        const auto member = Master::member.Find(card->memberId);
        Item item =
            record(owned->cardId,
                   "【" + (series ? series->name : "") + "】" + (member ? member->name : ""),
                   owned->totalCount, CountOf(_data.currentBromideMap, owned->cardId));
        // The picture is that of the level the player has reached. If no level matches, imageName
        // keeps its default.
        for (const auto& level : Master::cardExceed.All(owned->cardId)) {
          if (level->exceed == owned->exceed) {
            item.imageName = level->image;
            break;
          }
        }
        items.push_back(std::move(item));
      }
      break;
    case Category::ROOMITEM:
      for (const auto& good : Master::roomItem.All()) {
        if (good->type != roomItemTypeId || !passes(good->memberId)) continue;
        const auto owned = ServerData::userRoomItem->GetByMasterId(good->id);
        // Without that filter, goods not owned stay in the list with a count of 0.
        if (onlyOwned && !owned) continue;
        items.push_back(record(good->id, good->name, owned ? owned->number : 0,
                               CountOf(_data.currentRoomItemMap, good->id)));
      }
      break;
  }
  // The sort is stable, so goods of equal rank keep the order in which they were read. Ranks 1, 3,
  // 2, 3 become 3, 3, 2, 1, with the two 3s in their former order.
  std::ranges::stable_sort(items, std::greater{}, RankOf);
  // The index is the place in the sorted list, so it can only be given after the sort.
  for (std::size_t i = 0; i < items.size(); ++i) items[i].index = static_cast<int>(i);
  return items;
}

void RoomTopItemListPopup::OnClickCategory(Category category, int roomItemTypeId) {
  _currentCategory = category;
  _currentItemTypeId = roomItemTypeId;
  UpdateCategoryList();
  UpdateInteriorList();
  UpdateFilterLabelText();
}

Task<> RoomTopItemListPopup::OnClickFilterButton() {
  co_await AppliUiPopupManager::ShowFilterPopup(
      {FilterCategory::MAIN_MEMBER_OTHER, FilterCategory::OWN},
      Bind(this, &RoomTopItemListPopup::OnFilterChosen), _data.filterInfo);
}

void RoomTopItemListPopup::OnFilterChosen(FilterInfo filterInfo) {
  // The new filter replaces the old one before the redraw, and it stays in force when the player
  // changes tabs.
  _data.filterInfo = std::move(filterInfo);
  UpdateInteriorList();
  UpdateFilterLabelText();
}

void RoomTopItemListPopup::OnClickPlace(Category category, int masterId) {
  switch (category) {
    case Category::BG:
      if (_data.selectBgAction) _data.selectBgAction(masterId);
      // A wall or shelf ends the choice, so the list closes even if no callback was given.
      Close(true);
      break;
    case Category::DISPLAY:
      if (_data.selectDisplayAction) _data.selectDisplayAction(masterId);
      Close(true);
      break;
    case Category::BROMIDE:
      PlaceBromide(masterId);
      break;
    case Category::ROOMITEM: {
      // A good can be placed only while a copy is free: with 3 held, 2 placed goes through and 3
      // placed does nothing. The list is not closed here; the callback gets the popup itself and
      // can decide that.
      const int placed = CountOf(_data.currentRoomItemMap, masterId);
      const int held = ServerData::userRoomItem->GetNumberByMasterId(masterId);
      if (placed < held && _data.selectRoomItemAction) _data.selectRoomItemAction(masterId, this);
      break;
    }
  }
}

// The list stays open beneath the frame choice until a level is confirmed.
Task<> RoomTopItemListPopup::PlaceBromide(int cardId) {
  co_await AppliUiPopupManager::Show<RoomTopFrameSelectPopup>(
      RoomTopFrameSelectPopup::kPrefab, [&](RoomTopFrameSelectPopup& popup) {
        popup.SetData({.cardId = cardId, .onClickPositive = Bind(this, [this, cardId](int exceed) {
                                           if (_data.selectBromideAction)
                                             _data.selectBromideAction(cardId, exceed);
                                           // Closing comes after the callback and only on
                                           // confirmation, so leaving the frame choice returns the
                                           // player to the list.
                                           Close(true);
                                         })});
      });
}

Task<> RoomTopItemListPopup::OnClickInfo(Category category, int masterId) {
  // Any category other than a wall or shelf is treated as a room good.
  RewardType type = RewardType::ROOMITEM;
  if (category == Category::BG) type = RewardType::ROOMBG;
  if (category == Category::DISPLAY) type = RewardType::ROOMDISPLAY;
  co_await AppliUiPopupManager::ShowItemDetailPopup(
      {.rewardType = type,
       .masterId = masterId,
       .roomCallback =
           Bind(this, [this, category, masterId] { OnClickPlace(category, masterId); })});
}

Task<> RoomTopItemListPopup::OnClose(CloseType closeType) {
  // Handed over on every kind of close, so the opener can start the next list on the same tab with
  // the same filter.
  if (_data.closeAction) _data.closeAction(_currentCategory, _currentItemTypeId, _data.filterInfo);
  co_await BasePopup::OnClose(closeType);
}

}  // namespace ostrel
