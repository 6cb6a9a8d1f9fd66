/*
 * Registers the help popup with nothing bound, and fills a card cell from its row, handing a tap
 * back with the row's index and card.
 */
#include "card/detail/card_detail_fan_help_popup.h"

#include "engine/scene/register.h"
#include "widgets/card/card_unit.h"

namespace ostrel {

OSTREL_REGISTER(CardDetailFanHelpPopup);

OSTREL_REGISTER(CardDetailMemberCell, _selectedImage, _cardUnit, OnClickCell);

void CardDetailMemberCell::UpdateContent(const std::shared_ptr<CellItemData>& itemData) {
  _data = std::dynamic_pointer_cast<Data>(itemData);
  // Data of another type casts to null; the cell then keeps its old picture and ignores taps.
  if (!_data) return;
  _selectedImage->SetActive(_data->isSelect);
  _cardUnit->SetData({.userCardModel = _data->userCard});
}

void CardDetailMemberCell::OnClickCell() {
  if (_data && _data->callBack) _data->callBack(_data->index, _data->userCard);
}

}  // namespace ostrel
