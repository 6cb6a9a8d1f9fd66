/*
 * Builds one row for each deck number and lets the player mark one of them. The mark lives twice,
 * in _selectedUnitId and in the rows' isSelected, and OnClickListItem brings both into line. A
 * click changes only the popup; the caller hears of the choice when OnClickPositive runs.
 */
#include "music/deck/unit_select_popup.h"

#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/rules/deck_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "engine/scene/register.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(UnitSelectCell, _textUnitNo, _textUnitName, _selectedObj, _unselectedObj, _cardList,
                OnClick);
OSTREL_REGISTER(UnitSelectPopup, _scrollRectView);

void UnitSelectCell::Show(const Data& data) {
  _textUnitNo->SetText(std::to_string(data.id));
  _textUnitName->SetText(DeckUtil::GetShownName(*data.userDeckModel));
  _selectedObj->SetActive(data.isSelected);
  _unselectedObj->SetActive(!data.isSelected);
  const Rows<UserCardModel> cards = DeckUtil::GetCardList(*data.userDeckModel);
  // Goes by the deck's cards, so the cell needs at least as many card units as GetCardList
  // returns; at() throws otherwise.
  for (std::size_t slot = 0; slot < cards.size(); ++slot) _cardList.at(slot)->SetView(cards[slot]);
}

void UnitSelectPopup::Initialize(int selectedUnitId, std::function<void(int)> onChanged) {
  _selectedUnitId = selectedUnitId;
  _onChanged = std::move(onChanged);
  std::vector<UnitSelectCell::Data> rows(
      ConstantMasterAccessor::GetIntValue(ConstantId::kDeckCount));
  // Deck numbers start at 1: the first row gets 1, the second 2. deckNo has already moved on after
  // the first line, so the rest of the body uses row.id.
  for (int deckNo = 1; UnitSelectCell::Data & row : rows) {
    row.id = deckNo++;
    row.userDeckModel = ServerData::userDeck->GetByDeckNo(row.id);
    row.isSelected = row.id == selectedUnitId;
    row.onClickCallback = Bind(this, &Self::OnClickListItem);
  }
  _scrollRectView->SetItems(std::move(rows));
}

// Only in its window does the list know how long it is.
Task<> UnitSelectPopup::OnPreOpen() {
  // Turns the deck's number into a row index: deck 3 is at index 2.
  _scrollRectView->JumpTo(_selectedUnitId - 1);
  return {};
}

void UnitSelectPopup::OnClickListItem(const UnitSelectCell::Data& data) {
  _selectedUnitId = data.id;
  // Goes through all rows, since the row marked before must lose its mark. The rows are changed in
  // place, and the scroll position is not set again.
  for (int i = 0; i < _scrollRectView->DataCount(); ++i) {
    auto& row = _scrollRectView->ItemAt<UnitSelectCell::Data>(i);
    row.isSelected = row.id == _selectedUnitId;
  }
  _scrollRectView->RefreshView();
}

Task<> UnitSelectPopup::OnClickPositive() {
  if (_onChanged) _onChanged(_selectedUnitId);
  return {};
}

}  // namespace ostrel
