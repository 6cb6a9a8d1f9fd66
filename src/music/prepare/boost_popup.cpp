/*
 * Lists all boosts of the master table with one of them marked. A click moves the mark within the
 * popup, and OnClickPositive reports the marked id to the caller.
 */
#include "music/prepare/boost_popup.h"

#include "engine/scene/register.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(BoostCell, _textBoostTimes, _textRewardTimes, _formatBoostTimes, _formatRewardTimes,
                _selectedObjList, OnClick);
OSTREL_REGISTER(BoostPopup, _scrollRectView);

void BoostCell::Show(const Data& data) {
  _textBoostTimes->SetFormatText(_formatBoostTimes, data.master->staminaTimes);
  // Rewards grow by the same factor as the stamina, so both texts take staminaTimes.
  _textRewardTimes->SetFormatText(_formatRewardTimes, data.master->staminaTimes);
  for (const Ref<Node>& mark : _selectedObjList) mark->SetActive(data.isSelected);
}

void BoostPopup::Initialize(int selectedBoostId, std::function<void(int)> onChanged) {
  _selectedBoostId = selectedBoostId;
  _onChanged = std::move(onChanged);
  std::vector<BoostCell::Data> rows;
  for (const auto& boost : MasterDataAccessor::questMainBoost.All()) {
    BoostCell::Data& row = rows.emplace_back();
    row.master = boost;
    // An id that matches no boost leaves all rows unmarked.
    row.isSelected = boost->id == selectedBoostId;
    row.onClickCallback = Bind(this, &Self::OnClickListItem);
  }
  _scrollRectView->SetItems(std::move(rows));
}

void BoostPopup::OnClickListItem(const BoostCell::Data& data) {
  _selectedBoostId = data.master->id;
  // All rows are compared again, so that the old mark goes when the new one comes. RefreshView
  // then draws the changed rows.
  for (int i = 0; i < _scrollRectView->DataCount(); ++i) {
    auto& row = _scrollRectView->ItemAt<BoostCell::Data>(i);
    row.isSelected = row.master->id == _selectedBoostId;
  }
  _scrollRectView->RefreshView();
}

Task<> BoostPopup::OnClickPositive() {
  // Without a click this is still the id given to Initialize.
  if (_onChanged) _onChanged(_selectedBoostId);
  return {};
}

}  // namespace ostrel
