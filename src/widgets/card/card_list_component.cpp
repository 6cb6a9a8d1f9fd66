/*
 * Fills the grid with the player's cards: they come from the store, are filtered and sorted by the
 * current setting, and then the deck cards and the card to be removed move to the front.
 * Initialize has to run first, since sorting and cell making read its data; UpdateCardList then
 * stores the setting that later listings use. Selection and display type are kept both in the
 * component, for items made later, and in the grid's present items, for cells that scroll into
 * view. A store update takes the same path, but touches the grid only if the listed rows differ.
 */
#include "widgets/card/card_list_component.h"

#include <algorithm>

#include "data/common/appli_enum/card_sort_type.h"
#include "data/common/appli_enum/controls.h"
#include "data/rules/card_list_order.h"
#include "data/stores/card_stores.h"
#include "engine/scene/register.h"

namespace ostrel {
namespace {

template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
  return std::ranges::find(list, value) != list.end();
}

// Appends the deck's filled slots and skips ids that are already there, so a card that sits in two
// decks is listed once.
void AddOrganizedId(std::vector<std::string>& idList, const UserDeckModel& deck) {
  for (const std::string& id :
       {deck.userCardId1, deck.userCardId2, deck.userCardId3, deck.userCardId4, deck.userCardId5}) {
    if (!id.empty() && !Holds(idList, id)) idList.push_back(id);
  }
}

std::vector<std::string> IdsInAnyDeck() {
  std::vector<std::string> ids;
  for (const auto& deck : ServerData::userDeck->All()) AddOrganizedId(ids, *deck);
  return ids;
}

void MoveToFront(Rows<UserCardModel>& cards, const std::vector<std::string>& ids) {
  // The partition is stable: cards inside and outside the group both keep their sorted order. With
  // cards A B C D and ids D, B the result is B D A C, so the order of the ids does not matter.
  std::ranges::stable_partition(cards, [&](const auto& card) { return Holds(ids, card->id); });
}

}  // namespace

OSTREL_REGISTER(CardListComponent, _gridView);

void CardListComponent::Initialize(InitData initData) {
  if (_initData) return;
  _initData = std::move(initData);
  _gridView->SetStartAxisCellCount(_initData->axisCellCount);
  ServerObverver::UserCard::UpdateSubject.Subscribe(this, &Self::OnUserCardUpdated);
}

void CardListComponent::UpdateCardList(std::shared_ptr<const CardSortInfo> sort,
                                       std::shared_ptr<const CardFilterInfo> filter,
                                       AppliEnum::OrderBy orderBy, bool isForce) {
  Setting setting{std::move(sort), std::move(filter), orderBy};
  // Setting compares its two pointers, not the records behind them, so equal contents in a new
  // record still pass this test.
  if (!isForce && setting == _current) return;
  _current = std::move(setting);
  Rebuild();
}

void CardListComponent::UpdateCardList(CardSortInfo sort, CardFilterInfo filter,
                                       AppliEnum::OrderBy orderBy, bool isForce) {
  UpdateCardList(std::make_shared<const CardSortInfo>(std::move(sort)),
                 std::make_shared<const CardFilterInfo>(std::move(filter)), orderBy, isForce);
}

void CardListComponent::Rebuild() {
  std::vector<CardListCell::Data> cells;
  for (const auto& card : Listed()) cells.push_back(MakeCellData(card));
  _gridView->ScrollToTop();
  _gridView->SetItems(std::move(cells));
}

// The channel speaks after every answer, most of which change no card; a grid that went back to
// its top each time would throw the player off the card she was looking for.
void CardListComponent::OnUserCardUpdated() {
  // Before the first UpdateCardList there is no setting, and Listed would dereference an empty
  // optional.
  if (!_current) return;
  const Rows<UserCardModel> listed = Listed();
  if (listed == GetUserCardModelList()) return;
  std::vector<CardListCell::Data> cells;
  for (const auto& card : listed) cells.push_back(MakeCellData(card));
  // The offset has to be read before the items are replaced, and is put back afterwards.
  const float offset = _gridView->Offset();
  _gridView->SetItems(std::move(cells));
  _gridView->SetOffset(offset);
}

Rows<UserCardModel> CardListComponent::Listed() const {
  return Sort(CardListOrder::Filter(ServerData::userCard->All().ToVector(), *_current->filter));
}

Rows<UserCardModel> CardListComponent::Sort(const Rows<UserCardModel>& list) const {
  // The record keeps the sort type as a plain value; the cast gives the key that SortByKey takes.
  const auto key = static_cast<AppliEnum::CardSortType>(_current->sort->sortType);
  Rows<UserCardModel> cards = CardListOrder::SortByKey(list, key, _current->orderBy);
  const InitData& init = _initData.value();
  if (_current->sort->isOrganizing) {
    // While a deck is being edited its own cards lead; without such a list, the cards of every
    // deck do.
    MoveToFront(cards, init.setedCardIdList.empty() ? IdsInAnyDeck() : init.setedCardIdList);
  }
  // This runs last so that the card to be removed ends up ahead of the deck cards that were moved
  // before it.
  MoveToFront(cards, {init.removeCardId});
  return cards;
}

CardListCell::Data CardListComponent::MakeCellData(const Row<UserCardModel>& card) const {
  CardListCell::Data data;
  data.userCardModel = card;
  // Selection goes by the master card id and the two marks below by the user card id: two copies
  // of one card are selected together, but only the copy in the deck is marked as set.
  data.isSelected = Holds(_selectedCardIdList, card->cardId);
  data.isSeted = Holds(_initData->setedCardIdList, card->id);
  data.isRemove = card->id == _initData->removeCardId;
  data.type = _currentDisplayParamType;
  data.onClick = _initData->onClick;
  data.onLongTap = _initData->onLongTap;
  return data;
}

void CardListComponent::ChangeDisplayParam(AppliEnum::CardDisplayParamType type, bool isForce) {
  // The exchange stores the new type before the comparison, so the member is right on the early
  // return too.
  if (std::exchange(_currentDisplayParamType, type) == type && !isForce) return;
  // Cells off screen take the type from their item when they are shown; the loop below repaints
  // those already bound.
  for (const auto& item : _gridView->itemList) ItemAs<CardListCell::Data>(*item).type = type;
  for (const auto& cell : VisibleCells()) cell->UpdateDisplayParam(type);
}

void CardListComponent::SetSelectedCard(std::vector<int> selectedCardIdList) {
  _selectedCardIdList = std::move(selectedCardIdList);
  for (const auto& item : _gridView->itemList) {
    auto& data = ItemAs<CardListCell::Data>(*item);
    data.isSelected = Holds(_selectedCardIdList, data.userCardModel->cardId);
  }
  for (const auto& cell : VisibleCells()) cell->SetSelected(cell->data().isSelected);
}

std::vector<Ref<CardListCell>> CardListComponent::VisibleCells() const {
  auto cells = _gridView->GetCellPool<CardListCell>();
  // The pool also holds cells with a negative index, which stand for no item and whose data must
  // not be used.
  std::erase_if(cells, [](const auto& cell) { return cell->Index() < 0; });
  return cells;
}

Rows<UserCardModel> CardListComponent::GetUserCardModelList() const {
  Rows<UserCardModel> cards;
  for (const auto& item : _gridView->itemList) {
    cards.push_back(ItemAs<CardListCell::Data>(*item).userCardModel);
  }
  return cards;
}

}  // namespace ostrel
