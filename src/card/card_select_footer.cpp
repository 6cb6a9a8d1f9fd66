/*
 * Fills a scrolling strip with one cell per card and reports a tapped card to the page. The item
 * list of the scroll view and _dataList share the same cell data objects, so the methods here
 * change a mark or a card in _dataList and then call UpdateData to have it shown. A tap runs from
 * the cell through its onClick to the footer, which moves the mark before it calls back.
 */
#include "card/card_select_footer.h"

#include <algorithm>

#include "data/stores/server_obverver.h"
#include "engine/scene/register.h"
#include "widgets/animation_controller.h"
#include "widgets/card/card_unit.h"

namespace ostrel {

OSTREL_REGISTER(CardSelectFooterCell, _cardUnit, _selectedObj, OnClick);

void CardSelectFooterCell::UpdateContent(const std::shared_ptr<CellItemData>& itemData) {
  auto data = std::dynamic_pointer_cast<Data>(itemData);
  if (!data) return;
  // The same card keeps its picture, however its figures have grown.
  const bool isSameCard =
      _data && _data->userCard && data->userCard && _data->userCard->id == data->userCard->id;
  if (!isSameCard) _cardUnit->SetData({.userCardModel = data->userCard});
  _selectedObj->SetActive(data->isSelected);
  // Replaced last, because the comparison above needs the data this cell showed before.
  _data = std::move(data);
}

void CardSelectFooterCell::OnClick() {
  if (!_data || _data->isSelected) return;
  if (_data->onClick) _data->onClick(*this);
}

OSTREL_REGISTER(CardSelectFooter, _animCtrl, _scrollRectView, _scrollArea, _touchMaskObj, _isOpen,
                OnClickOpenClose, OnClickTouchMask, OnClickArrowLeft, OnClickArrowRight);

void CardSelectFooter::Initialize(Data data) {
  _data = std::move(data);
  _scrollRectView->itemList.clear();
  _dataList.clear();
  for (int index = 0; const Row<UserCardModel>& card : _data.userCards) {
    auto cell = std::make_shared<CardSelectFooterCell::Data>();
    cell->index = index++;
    cell->userCard = card;
    // An empty row keeps its place and index but is never marked.
    cell->isSelected = card && card->cardId == _data.cardId;
    cell->onClick = Bind(this, &Self::OnClick);
    _dataList.push_back(cell);
    _scrollRectView->itemList.push_back(cell);
  }
  _scrollRectView->RefreshView();
  _scrollRectView->UpdateData();
  _touchMaskObj->SetActive(_isOpen);
  ServerObverver::UserCard::UpdateSubject.Subscribe(this, &Self::OnUserCardsChanged);
}

// Swaps in the grown card by its master id. Marks and order stay, and a card that is not in the
// strip is not added.
void CardSelectFooter::OnUserCardsChanged(const Rows<UserCardModel>& changed) {
  for (const Row<UserCardModel>& card : changed) {
    const auto cell = std::ranges::find_if(_dataList, [&](const auto& data) {
      return data->userCard && data->userCard->cardId == card->cardId;
    });
    if (cell != _dataList.end()) (*cell)->userCard = card;
  }
  _scrollRectView->UpdateData();
}

void CardSelectFooter::OnClick(CardSelectFooterCell& cell) {
  const int tapped = cell.data()->index;
  // Comparing with the tapped index sets one mark and clears the old one in the same pass.
  for (const auto& data : _dataList) data->isSelected = data->index == tapped;
  _scrollRectView->UpdateData();
  if (_data.onChangeCallback) _data.onChangeCallback(cell.data()->userCard);
}

int CardSelectFooter::GetCurrentIndex() const {
  return _scrollRectView->GetIndexInView(_scrollArea->Size().x);
}

void CardSelectFooter::OnClickArrowLeft() {
  _scrollRectView->StepInView(-1, _scrollArea->Size().x);
}

void CardSelectFooter::OnClickArrowRight() {
  _scrollRectView->StepInView(1, _scrollArea->Size().x);
}

void CardSelectFooter::Toggle() {
  // The animation is chosen from the state before the flip. Toggle does not check for a running
  // animation itself; both callers do.
  _animCtrl->AnimationStart(_isOpen ? "hide" : "show", {});
  _isOpen = !_isOpen;
  _touchMaskObj->SetActive(_isOpen);
}

void CardSelectFooter::OnClickOpenClose() {
  if (_animCtrl->IsAnimating()) return;
  Toggle();
}

void CardSelectFooter::OnClickTouchMask() {
  if (_isOpen && !_animCtrl->IsAnimating()) Toggle();
}

}  // namespace ostrel
