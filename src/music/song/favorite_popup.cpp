/*
 * Lists the favourite lists as rows that can be ticked, and returns the ids of the ticked ones on
 * confirmation. The ticks live in the row records held by the scroll view: Initialize sets them, a
 * tap flips them, and OnClickPositive collects them. Nothing reaches the caller before that.
 */
#include "music/song/favorite_popup.h"

#include <algorithm>

#include "engine/scene/register.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(FavoriteCell, _textRewardTimes, _selectedObj, _unselectedObj, OnClick);
OSTREL_REGISTER_RECORD(FavoritePopup::FavoriteData, name, id);
OSTREL_REGISTER(FavoritePopup, _scrollRectView, _favoriteData);

void FavoriteCell::Show(const Data& data) {
  _textRewardTimes->SetText(data.name);
  UpdateSelected();
}

void FavoriteCell::UpdateSelected() {
  _selectedObj->SetActive(item().isSelected);
  _unselectedObj->SetActive(!item().isSelected);
}

void FavoriteCell::OnClick() {
  // Changes the row's record and not just the picture, since OnClickPositive reads the records.
  item().isSelected = !item().isSelected;
  UpdateSelected();
}

void FavoritePopup::Initialize(const std::vector<int>& selectedFavoriteIdList,
                               std::function<void(std::vector<int>)> onChanged) {
  _onChanged = std::move(onChanged);
  std::vector<FavoriteCell::Data> rows;
  for (const FavoriteData& list : _favoriteData) {
    // With lists 1, 2 and 3 and a selection of {1, 3}, rows 1 and 3 start ticked. Tapping 2 and 3
    // then yields {1, 2}, in row order. A selected id that has no row is dropped on confirmation.
    rows.push_back({list.id, list.name, std::ranges::count(selectedFavoriteIdList, list.id) > 0});
  }
  _scrollRectView->SetItems(std::move(rows));
}

Task<> FavoritePopup::OnClickPositive() {
  std::vector<int> ids;
  for (int i = 0; i < _scrollRectView->DataCount(); ++i) {
    const auto& row = _scrollRectView->ItemAt<FavoriteCell::Data>(i);
    if (row.isSelected) ids.push_back(row.id);
  }
  if (_onChanged) _onChanged(std::move(ids));
  return {};
}

}  // namespace ostrel
