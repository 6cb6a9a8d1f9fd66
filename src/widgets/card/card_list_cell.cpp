/*
 * Shows one grid item and keeps the cell's changes in that item. UpdateContent takes the item and
 * draws the whole cell; later calls alter the selection or the displayed parameter. Those calls
 * read `_data`, so an item of the cell's own type must have been given first.
 */
#include "widgets/card/card_list_cell.h"

#include "engine/scene/register.h"
#include "widgets/card/card_unit.h"

namespace ostrel {

OSTREL_REGISTER(CardListCell, _cardUnit, _selectedFrame, _removeObject, _setedIcon);

// No lock is needed: the card unit draws its marks at once and cancels its own loads.
void CardListCell::UpdateContent(const std::shared_ptr<GridViewItemData>& itemData) {
  _data = std::dynamic_pointer_cast<Data>(itemData);
  if (_data) SetView();
}

void CardListCell::SetView() {
  SetSelected(_data->isSelected);
  _setedIcon->SetActive(_data->isSeted);
  _cardUnit->SetData({.userCardModel = _data->userCardModel,
                      .displayParamType = _data->type,
                      .onClick = Bind(this, &CardListCell::OnClick),
                      .onLongTap = Bind(this, &CardListCell::OnLongTap)});
  SetRemoveView();
}

void CardListCell::SetRemoveView() {
  if (_data->isRemove) _cardUnit->SetBlackMask(true);
  // The remove mark appears only with TYPE_1; with other types the black mask stands alone.
  _removeObject->SetActive(_data->isRemove &&
                           _data->type == AppliEnum::CardDisplayParamType::TYPE_1);
}

void CardListCell::SetSelected(bool isSelected) {
  // Stored in the shared item, so the selection is still there when the item is drawn again.
  _data->isSelected = isSelected;
  _selectedFrame->SetActive(isSelected);
}

void CardListCell::UpdateDisplayParam(AppliEnum::CardDisplayParamType type) {
  _data->type = type;
  _cardUnit->ChangeDsiplayParam(type);
  // The remove mark depends on the type and has to be worked out again.
  SetRemoveView();
}

void CardListCell::OnClick() {
  // A copy, since the callback may give the cell another item and so release the function that is
  // running.
  if (const Callback onClick = _data->onClick) onClick(*this);
}

void CardListCell::OnLongTap() {
  if (const Callback onLongTap = _data->onLongTap) onLongTap(*this);
}

}  // namespace ostrel
