/*
 * Edits a row of card slots against a grid of owned cards and posts the row when confirmed. The
 * slots hold the current choice; each grid entry carries a copy of the edited slot and of the slot
 * that holds it, so a change to the slots has to reach the entries before the grid is refreshed.
 * `_cardListItemList` stays complete and unsorted, and UpdateCardList derives the visible list
 * from it after each tap, filter, sort or change of direction. The positive button follows the
 * difference between the slots and the cards read on creation.
 */
#include "mypage/profile/profile_top_card_edit_popup.h"

#include <algorithm>
#include <set>

#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/card_sort_type.h"
#include "data/master/card_tables.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "mypage/profile/profile_slots.h"
#include "shell/overlay/refusal_toast.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/switching_button.h"
#include "widgets/card/card_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr char kFilterTitle[] = "絞り込み";
constexpr char kSortTitle[] = "並び替え";
// Entries in no slot come after the five chosen ones.
constexpr int kNoSlotOrder = 99;
constexpr float kDescendingTurn = 180;

// Builds a model of its own instead of using the player's stored card, so that a stage below the
// one reached can be shown. Both stage fields get the same value.
std::shared_ptr<UserCardModel> CardAt(int cardId, int exceed) {
  auto card = std::make_shared<UserCardModel>();
  card->cardId = cardId;
  card->exceed = exceed;
  card->selectedExceed = exceed;
  return card;
}

// The first slot is never emptied: the profile always shows a card.
bool CanLeaveSlot(int slot) {
  return slot > 0;
}

bool IsAmong(const std::vector<int>& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

OSTREL_REGISTER_RECORD(ProfileTopCardEditPopup::EditableCard, _cardUnit, _selected, _notSet);
OSTREL_REGISTER(ProfileTopCardEditUnit, _cardUnit, _selectedObj, _lockObj, _lockText, OnClickCard);
OSTREL_REGISTER(ProfileTopCardEditPopup, _editableCards, _sortButton, _filterButton, _orderButton,
                _orderIcon, _cardList, _isAscending, OnClickEditableCard, OnClickFilterButton,
                OnClickSortButton, OnClickOrderButton);

Task<> ProfileTopCardEditPopup::OnCreate() {
  // Kept unchanged as the reference for UpdatePositiveButton, which is why it is read before the
  // slots are filled.
  _originalProfileCardInfo =
      UserUtil::GetUserProfileCards(ServerData::userInfo->user->profileCards);
  UpdateSortButton();
  UpdateFilterButton();
  UpdateOrderButton();
  std::vector<Task<>> slots;
  for (std::size_t slot = 0; slot < _editableCards.size(); ++slot) {
    const UserUtil::ProfileCard card = _originalProfileCardInfo.at(slot);
    _editableCards[slot].SetSelected(slot == 0);
    slots.push_back(_editableCards[slot].SetCard(card.cardId, card.exceed, DestroyToken()));
  }
  co_await WhenAll(std::move(slots));
  // Comes after the slots are set, because each entry looks up the edited slot and its own slot in
  // `_editableCards`.
  _cardListItemList = GetCardListItemList();
  _cardList->SetPrefabCellSize();
  UpdateCardList();
  _cardList->ScrollToTop();
  UpdatePositiveButton();
}

void ProfileTopCardEditPopup::EditableCard::SetSelected(bool selected) {
  isSelected = selected;
  _selected->SetActive(selected);
}

Task<> ProfileTopCardEditPopup::EditableCard::SetCard(int newCardId, int newExceed,
                                                      CancellationToken cancel) {
  // The ids are written before the task is returned, so a caller can rely on them at once, even
  // while the picture is still loading. OnClickListCard needs this when it refreshes the positive
  // button.
  cardId = newCardId;
  exceed = newExceed;
  _cardUnit->SetActive(cardId > 0);
  _notSet->SetActive(cardId < 1);
  if (cardId < 1) return {};
  return _cardUnit->SetData({.userCardModel = CardAt(cardId, exceed)}, cancel);
}

std::vector<ProfileTopCardEditUnitData> ProfileTopCardEditPopup::GetCardListItemList() const {
  std::vector<ProfileTopCardEditUnitData> entries;
  const int editing = GetCurrentEditIndex();
  for (const auto& owned : ServerData::userCard->All()) {
    const auto master = MasterDataAccessor::card.Find(owned->cardId);
    // A card that the tables lack has no picture to offer.
    if (!master || !MasterDataAccessor::cardExceed.IsExists(owned->cardId)) continue;
    std::set<std::string> images;
    for (const auto& stage : MasterDataAccessor::cardExceed.All(owned->cardId)) {
      // The stage is tested first, so a stage not yet reached does not use up its picture in
      // `images`. With an owned stage of 2 and stages 0 to 3 showing a, a, b and c in that order,
      // the entries are stage 0 with a and stage 2 with b.
      if (stage->exceed > owned->exceed || !images.insert(stage->image).second) continue;
      // The argument is evaluated before the entry is added, so the indexes count up from 0
      // without gaps for the skipped stages.
      ProfileTopCardEditUnitData& entry = entries.emplace_back(static_cast<int>(entries.size()));
      entry.cardId = owned->cardId;
      entry.cardServerId = owned->id;
      entry.exceed = stage->exceed;
      entry.currentEditIndex = editing;
      entry.assignedIndex = GetAssignedIndex(owned->cardId, stage->exceed);
      entry.createdAt = AppliDateTimeUtil::StringToDateTime(owned->createdAt);
      entry.rarity = master->rarity;
      entry.memberId = master->memberId;
    }
  }
  return entries;
}

int ProfileTopCardEditPopup::GetCurrentEditIndex() const {
  return ProfileSlots::EditingIndex(_editableCards);
}

// Card and stage must both match, so two pictures of one card are separate entries and can sit in
// different slots.
int ProfileTopCardEditPopup::GetAssignedIndex(int cardId, int exceed) const {
  return ProfileSlots::IndexWhere(_editableCards, [&](const EditableCard& card) {
    return card.cardId == cardId && card.exceed == exceed;
  });
}

AppliEnum::CardSortType ProfileTopCardEditPopup::GetCurrentSortType() const {
  // Until a sort has been chosen, and when the choice comes back empty, the cards are sorted by
  // when they were obtained.
  if (!_sortInfo) return AppliEnum::CardSortType::GET;
  const std::vector<int> chosen = _sortInfo->GetSelectedIdList(FilterCategory::CARD_SORT_MYPAGE);
  return chosen.empty() ? AppliEnum::CardSortType::GET
                        : static_cast<AppliEnum::CardSortType>(chosen.front());
}

std::vector<ProfileTopCardEditUnitData> ProfileTopCardEditPopup::Ordered(
    std::vector<ProfileTopCardEditUnitData> entries, AppliEnum::CardSortType sortType,
    bool isAscending) {
  using enum AppliEnum::CardSortType;
  // Any sort other than rarity or member falls back to the creation time, as a tick count that
  // compares like the other keys.
  const auto key = [sortType](const ProfileTopCardEditUnitData& entry) -> std::int64_t {
    if (sortType == RARITY) return entry.rarity;
    if (sortType == MEMBER) return entry.memberId;
    return entry.createdAt.time_since_epoch().count();
  };
  const auto slot = [](const ProfileTopCardEditUnitData& entry) {
    return entry.assignedIndex < 0 ? kNoSlotOrder : entry.assignedIndex;
  };
  // Slots compare upwards in both directions, so the chosen cards stay on top in slot order.
  // Descending swaps the operands instead of reversing the result, which keeps equal entries in
  // their list order. Entries in slot 1, no slot and slot 0 rank as 1, 99 and 0, and so come out
  // as slot 0, slot 1, no slot.
  std::ranges::stable_sort(entries, [&](const auto& a, const auto& b) {
    if (slot(a) != slot(b)) return slot(a) < slot(b);
    return isAscending ? key(a) < key(b) : key(b) < key(a);
  });
  return entries;
}

// Filters into a copy, so entries hidden now are still there when the filter changes, and Reassign
// can still update them while they are hidden.
void ProfileTopCardEditPopup::UpdateCardList() {
  std::vector<ProfileTopCardEditUnitData> kept;
  const bool filtered = IsFiltered(_filterInfo);
  const std::vector<int> rarities =
      filtered ? _filterInfo->GetSelectedIdList(FilterCategory::RARITY) : std::vector<int>{};
  const std::vector<int> members =
      filtered ? _filterInfo->GetSelectedIdList(FilterCategory::MAIN_MEMBER) : std::vector<int>{};
  for (const auto& entry : _cardListItemList) {
    // An entry has to pass both categories. With rarity 4 and members 2 and 3 chosen, a card of
    // rarity 4 and member 2 stays, and one of rarity 4 and member 5 goes, even if it is in a slot.
    if (filtered && (!IsAmong(rarities, entry.rarity) || !IsAmong(members, entry.memberId))) {
      continue;
    }
    kept.push_back(entry);
  }
  // The callback is bound on the copies only; the entries in `_cardListItemList` carry none.
  for (auto& entry : kept) entry.onClick = Bind(this, &Self::OnClickListCard);
  _cardList->SetItems(Ordered(std::move(kept), GetCurrentSortType(), _isAscending));
}

void ProfileTopCardEditPopup::UpdateSortButton() {
  _sortButton->SetCurrentValue(MessageClientMasterAccessor::GetCardSortName(GetCurrentSortType()));
}

void ProfileTopCardEditPopup::UpdateFilterButton() {
  _filterButton->SetFilterState(IsFiltered(_filterInfo));
}

void ProfileTopCardEditPopup::UpdateOrderButton() {
  _orderButton->SetCurrentValue(MessageClientMasterAccessor::GetMessage(
      _isAscending ? MessageId::kAscending : MessageId::kDescending));
  _orderIcon->SetLocalRotation({0, 0, _isAscending ? 0 : kDescendingTurn});
}

// Compares slot by slot, so putting the original cards back disables the button again, while the
// same cards in another order count as a change.
void ProfileTopCardEditPopup::UpdatePositiveButton() {
  bool changed = false;
  for (std::size_t slot = 0; slot < _editableCards.size(); ++slot) {
    const UserUtil::ProfileCard original = _originalProfileCardInfo.at(slot);
    changed |= _editableCards[slot].cardId != original.cardId ||
               _editableCards[slot].exceed != original.exceed;
  }
  SetPositiveButtonEnable(changed);
}

void ProfileTopCardEditPopup::OnClickEditableCard(int index) {
  // Updates the slots and the complete entry list together. The refresh below then moves the marks
  // in the grid, since TapOf and MarksOf work from the index stored in each entry.
  ProfileSlots::Select(_editableCards, _cardListItemList, index);
  UpdateCardList();
}

// Puts a card into the edited slot, or empties the slot when `cardId` is 0. In that case no entry
// matches in Reassign, so the former holder is released and nobody takes its place. With slot 2
// edited and held by A, a tap on B sets A to -1 and B to 2.
void ProfileTopCardEditPopup::OnClickListCard(int cardId, int exceed) {
  const int editing = GetCurrentEditIndex();
  // Without a selected slot the index is -1 and must not reach `_editableCards`.
  if (editing < 0) return;
  _editableCards[editing].SetCard(cardId, exceed, DestroyToken());
  ProfileSlots::Reassign(
      _cardListItemList,
      [&](const ProfileTopCardEditUnitData& entry) {
        return entry.cardId == cardId && entry.exceed == exceed;
      },
      editing);
  UpdateCardList();
  UpdatePositiveButton();
}

Task<> ProfileTopCardEditPopup::OnClickFilterButton() {
  co_await AppliUiPopupManager::ShowFilterPopup(
      {FilterCategory::RARITY, FilterCategory::MAIN_MEMBER},
      Bind(this,
           [this](FilterInfo chosen) {
             // Stored first, because both updates below read `_filterInfo`.
             _filterInfo = std::move(chosen);
             UpdateFilterButton();
             UpdateCardList();
           }),
      _filterInfo, kFilterTitle);
}

Task<> ProfileTopCardEditPopup::OnClickSortButton() {
  // Sorting uses the filter popup with a single category, and GetCurrentSortType takes the first
  // id of the answer.
  co_await AppliUiPopupManager::ShowFilterPopup({FilterCategory::CARD_SORT_MYPAGE},
                                                Bind(this,
                                                     [this](FilterInfo chosen) {
                                                       _sortInfo = std::move(chosen);
                                                       UpdateSortButton();
                                                       UpdateCardList();
                                                     }),
                                                _sortInfo, kSortTitle);
}

void ProfileTopCardEditPopup::OnClickOrderButton() {
  _isAscending = !_isAscending;
  UpdateOrderButton();
  UpdateCardList();
}

Task<> ProfileTopCardEditPopup::OnClickPositive() {
  co_await BasePopup::OnClickPositive();
  // The first slot is never empty; without a card there the profile would be saved without one.
  if (_editableCards.empty() || _editableCards.front().cardId == 0) co_return;
  UserUtil::ProfileCards cards{};
  // Bounded by both sizes; places without a slot in the popup keep their default value.
  for (std::size_t slot = 0; slot < cards.size() && slot < _editableCards.size(); ++slot) {
    cards[slot] = {.cardId = _editableCards[slot].cardId, .exceed = _editableCards[slot].exceed};
  }
  // A result here means that the server refused the change, and the player is told so.
  if (const auto refusal = co_await UserUtil::PostProfileEditCardRequest(cards)) {
    TellRefusal({.ed = *refusal}, kChangeRefused);
  }
}

// --- A card of the grid ---

void ProfileTopCardEditUnit::Initialize() {
  removeString = MessageClientMasterAccessor::GetMessage(MessageId::kRemoveFromSlot);
  alreadySetFormat = MessageClientMasterAccessor::GetMessage(MessageId::kSetInSlot);
}

void ProfileTopCardEditUnit::Show(const Data& data) {
  // The card is set up again only when the card or its stage differs, but the marks below are
  // refreshed each time, as they change with every edit. The initial stage of -1 differs from that
  // of a real entry.
  if (data.cardId != _shownCardId || data.exceed != _shownExceed) {
    _shownCardId = data.cardId;
    _shownExceed = data.exceed;
    _cardUnit->SetData({.userCardModel = CardAt(data.cardId, data.exceed),
                        .onClick = Bind(this, &Self::OnClickCard)});
  }
  // For an entry in no slot CanLeaveSlot gets -1 and returns false, which has no effect because
  // MarksOf returns blank marks first.
  ProfileSlots::ShowMarks(data.assignedIndex, data.currentEditIndex,
                          CanLeaveSlot(data.assignedIndex), *_selectedObj, *_lockObj, *_lockText,
                          removeString, alreadySetFormat);
}

void ProfileTopCardEditUnit::OnClickCard() {
  const Data& data = item();
  if (!data.onClick) return;
  switch (ProfileSlots::TapOf(data.assignedIndex, data.currentEditIndex)) {
    case ProfileSlots::EntryTap::Take:
      data.onClick(data.cardId, data.exceed);
      break;
    case ProfileSlots::EntryTap::Leave:
      // The first slot cannot be emptied, so a tap on its card sends the same card back and
      // changes nothing. A card in slot 3 sends 0 and leaves.
      data.onClick(CanLeaveSlot(data.assignedIndex) ? 0 : data.cardId, data.exceed);
      break;
    case ProfileSlots::EntryTap::Ignore:
      break;
  }
}

}  // namespace ostrel
