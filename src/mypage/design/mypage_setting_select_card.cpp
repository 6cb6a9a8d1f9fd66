/*
 * Lists the player's cards by stage and reports the one that is tapped. Initialize expands the
 * cards once into `_cardSortList`; UpdateCardList filters and sorts a copy of it for the grid, and
 * runs again after each change of sort, filter or order. Two choices are kept apart: `_setCard` is
 * what the page held, `_selectCard` is the latest choice, and each has its own mark on a cell.
 */
#include "mypage/design/mypage_setting_select_card.h"

#include <algorithm>
#include <tuple>

#include "data/common/appli_enum/card_sort_type.h"
#include "data/rules/card_list_order.h"
#include "data/stores/card_stores.h"
#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/switching_button.h"
#include "widgets/card/card_unit.h"
#include "widgets/filter/card_filter_popup.h"
#include "widgets/filter/card_sort_popup.h"

namespace ostrel {
namespace {

using AppliEnum::CardSortType;
using AppliEnum::OrderBy;
using Entry = MypageSettingSelectCard::CardSortCell;

bool Holds(const std::vector<int>& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

// The stage has to match as well, since one card may be listed twice. For a choice of card 7 at
// stage 1, the entry of card 7 at stage 0 is no match.
bool IsSameChoice(const UserCardModel& card, const MypageSettingSetCard& setCard) {
  return card.id == setCard.userCardId && card.selectedExceed == setCard.selectExceed;
}

// Ascending; the card's date is compared as text.
auto SortKey(const Entry& entry, CardSortType type) {
  const int rarity = entry.card->rarity;
  const std::string& createdAt = entry.userCard->createdAt;
  // The cases must return the same tuple type for the deduced return type, so an unused place is
  // filled with 0. By member, ties go to the rarity and then to the date; by rarity, straight to
  // the date.
  switch (type) {
    case CardSortType::MEMBER:
      return std::tuple(entry.card->memberId, rarity, createdAt);
    case CardSortType::GET:
      return std::tuple(0, 0, createdAt);
    default:
      return std::tuple(rarity, 0, createdAt);
  }
}

}  // namespace

OSTREL_REGISTER(MypageSettingSelectCardCell, _cardUnit, _selectedImage, _settingImage, OnClickCell);
OSTREL_REGISTER(MypageSettingSelectCard, _gridView, _sortButton, _filterButton, _orderButton,
                OnClickSort, OnClickFilter, OnClickOrder);

// --- A cell ---

void MypageSettingSelectCardCell::Show(const Data& data) {
  _settingImage->SetActive(data.isSetting);
  _selectedImage->SetActive(data.isSelect);
  SetCardUnitImage(_cardUnit, data.userCard);
}

void MypageSettingSelectCardCell::SetCardUnitImage(const Ref<CardUnit>& cardUnit,
                                                   std::shared_ptr<const UserCardModel> userCard) {
  // The unit cancels the load of the card before, so a reused cell shows its latest card.
  cardUnit->SetData(
      {.userCardModel = std::move(userCard), .onClick = Bind(this, &Self::OnClickCell)});
}

void MypageSettingSelectCardCell::OnClickCell() {
  // The record is read at the time of the tap, so a reused cell reports the card that it shows
  // now.
  if (item().callBack) item().callBack(item().index, *item().userCard);
}

// --- The tab ---

void MypageSettingSelectCard::Initialize(MypageSettingSetCard setCard, Callback onCallback,
                                         std::optional<MypageSettingSetCard> selectCard) {
  _setCard = std::move(setCard);
  // Falls back to the member and not to the parameter, which has just been moved from.
  _selectCard = selectCard.value_or(_setCard);
  _onCallback = std::move(onCallback);

  // Sort, filter and order start afresh with each Initialize. The switches for attribute and
  // upbringing are turned off because Arrange looks at rarity and member alone.
  _filterInfo = CardFilterInfo();
  _filterInfo.isShowAttribute = false;
  _filterInfo.isShowUpbringing = false;
  _sortInfo = CardSortInfo();
  _sortInfo.typeList = {CardSortType::GET, CardSortType::RARITY, CardSortType::MEMBER};
  _sortInfo.isShowOrganizing = false;
  _orderInfo = OrderBy::ASC;
  UpdateButtons();

  _cardSortList.clear();
  for (const auto& userCard : ServerData::userCard->All()) {
    // Compared with the page's own card, not with `_selectCard`, so the entries need no rebuilding
    // when the player taps another card.
    std::ranges::move(Expand(*userCard, _setCard), std::back_inserter(_cardSortList));
  }
  UpdateCardList();
}

std::vector<Entry> MypageSettingSelectCard::Expand(const UserCardModel& userCard,
                                                   const MypageSettingSetCard& setCard) {
  std::vector<Entry> entries;
  const auto card = MasterDataAccessor::card.Find(userCard.cardId);
  // A card that is missing from either table gets no entry. The existence check comes before the
  // stages are asked for.
  if (!card || !MasterDataAccessor::cardExceed.IsExists(userCard.cardId)) return entries;
  const auto stages = MasterDataAccessor::cardExceed.All(userCard.cardId);
  std::string lastImage;
  // Ends at the player's own stage or at `_ExceedMax`, whichever is lower: a card at stage 0 gives
  // stage 0 alone, one at stage 3 still gives no more than 0 and 1.
  for (int exceed = _ExceedMin; exceed <= _ExceedMax && userCard.exceed >= exceed; ++exceed) {
    const auto stage =
        std::ranges::find_if(stages, [&](const auto& row) { return row->exceed == exceed; });
    if (stage == stages.end()) break;
    // If stages 0 and 1 share a picture, one entry at stage 0 stands for both.
    if ((*stage)->image == lastImage) continue;
    lastImage = (*stage)->image;
    // Each entry needs a copy of its own, as the stage is written into it.
    auto shown = std::make_shared<UserCardModel>(userCard);
    shown->selectedExceed = exceed;
    entries.push_back({.isSelect = IsSameChoice(*shown, setCard), .card = card, .userCard = shown});
  }
  return entries;
}

std::vector<Entry> MypageSettingSelectCard::Arrange(std::vector<Entry> entries,
                                                    const CardFilterInfo& filter,
                                                    const CardSortInfo& sort, OrderBy order) {
  // A card has to pass both lists, so an empty list of rarities or of members lets nothing
  // through.
  std::erase_if(entries, [&](const Entry& entry) {
    return !Holds(filter.selectRarities, entry.card->rarity) ||
           !Holds(filter.selectCharacters, entry.card->memberId);
  });
  const auto type = static_cast<CardSortType>(sort.sortType);
  std::ranges::stable_sort(entries, [type](const Entry& a, const Entry& b) {
    return SortKey(a, type) < SortKey(b, type);
  });
  // The finished order is turned round as a whole, ties included. Stages 0 and 1 of one card have
  // equal keys and stay in that order when ascending; descending, stage 1 comes first.
  if (order == OrderBy::DESC) std::ranges::reverse(entries);
  return entries;
}

void MypageSettingSelectCard::UpdateCardList() {
  _gridView->SetPrefabCellSize();
  std::vector<MypageSettingSelectCardCellData> records;
  for (const Entry& entry : Arrange(_cardSortList, _filterInfo, _sortInfo, _orderInfo)) {
    // The size is read before the record is added, so the first index is 0 and each index equals
    // its row. OnSelectedCard relies on that to move the mark.
    auto& record = records.emplace_back(static_cast<int>(records.size()));
    record.userCard = entry.userCard;
    record.callBack = Bind(this, &Self::OnSelectedCard);
    // The names cross here: an entry's `isSelect` tells what the page held and becomes the cell's
    // `isSetting`, while the cell's `isSelect` marks the latest choice.
    record.isSetting = entry.isSelect;
    record.isSelect = IsSameChoice(*entry.userCard, _selectCard);
  }
  _gridView->SetItems(std::move(records));
  _gridView->ScrollToTop();
}

void MypageSettingSelectCard::OnSelectedCard(int index, const UserCardModel& userCard) {
  _selectCard = {.userCardId = userCard.id, .selectExceed = userCard.selectedExceed};
  // The marks are rewritten in place. A call to UpdateCardList would also show the new choice, but
  // would scroll the list back to its top.
  for (int row = 0; row < _gridView->DataCount(); ++row) {
    _gridView->ItemAt<MypageSettingSelectCardCellData>(row).isSelect = row == index;
  }
  _gridView->RefreshView();
  if (_onCallback) _onCallback(_selectCard);
}

// --- The buttons ---

void MypageSettingSelectCard::UpdateButtons() {
  _sortButton->SetCurrentValue(CardListOrder::ShortSortName(_sortInfo.sortType));
  _filterButton->SetFilterState(CardListOrder::IsFiltering(_filterInfo));
  _orderButton->SetCurrentValue(_orderInfo == OrderBy::DESC ? "降順" : "昇順");
}

void MypageSettingSelectCard::OnClickSort() {
  ShowPopup<CardSortPopup>(_sortInfo, Bind(this, [this](CardSortInfo sort) {
                             _sortInfo = std::move(sort);
                             UpdateButtons();
                             UpdateCardList();
                           }));
}

// The new filter is applied to the full `_cardSortList`, so loosening it brings back cards that a
// tighter one left out.
void MypageSettingSelectCard::OnClickFilter() {
  ShowPopup<CardFilterPopup>(_filterInfo, Bind(this, [this](CardFilterInfo filter) {
                               _filterInfo = std::move(filter);
                               UpdateButtons();
                               UpdateCardList();
                             }));
}

void MypageSettingSelectCard::OnClickOrder() {
  _orderInfo = _orderInfo == OrderBy::DESC ? OrderBy::ASC : OrderBy::DESC;
  UpdateButtons();
  UpdateCardList();
}

// Asks about the rarities chosen in the filter, not about those of the cards listed.
bool MypageSettingSelectCard::IsExistsRarities(const std::function<bool(int)>& predicate) const {
  return std::ranges::any_of(_filterInfo.selectRarities, predicate);
}

bool MypageSettingSelectCard::IsExistsCharacters(const std::function<bool(int)>& predicate) const {
  return std::ranges::any_of(_filterInfo.selectCharacters, predicate);
}

}  // namespace ostrel
