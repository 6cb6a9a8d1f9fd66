/*
 * Places cells along the view and keeps one of them selected while the pager scrolls. A selection
 * comes from SelectCell, from a snap, or from OnScrolled as cells pass the centre; all three go
 * through UpdateSelection, which stores the index, refreshes the cells and calls back. The cells
 * share the pager's context, which gives them the selected index and the way to report a click.
 * UpdateData has to follow a change of itemList, since cells are filled from the copy in _shown.
 */
#include "widgets/scroll/focus_on_scroll_view.h"

#include <cmath>

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(FocusOnCell, scrollSize, _scrollDirection, OnClickCell);
OSTREL_REGISTER(FocusOnScrollView, cellPrefab, isUpdateWhileScrolling);

void FocusOnCell::OnClickCell() {
  if (!_context->OnCellClicked || Index() < 0) return;
  _context->OnCellClicked(Index(), FocusOnScrollView::ANIMATION_DURATION);
}

void FocusOnCell::UpdatePosition(float position) {
  // With a scrollSize of 450, position 0 gives -450, 0.5 gives 0 and 1 gives 450. The vertical
  // case flips the sign.
  const float offset = 2 * scrollSize * Clamp01(position) - scrollSize;
  const Vec2 place = GetNode().AnchoredPosition();
  const bool isHorizontal = _scrollDirection == ScrollDirection::Horizontal;
  GetNode().SetAnchoredPosition(isHorizontal ? Vec2{offset, place.y} : Vec2{place.x, -offset});
}

float FocusOnCell::AlphaBesideCentre(float position) const {
  const Vec2 size = GetNode().Size();
  const float length = _scrollDirection == ScrollDirection::Horizontal ? size.x : size.y;
  if (length <= 0) return 1;
  const float distance = std::abs(2 * scrollSize * Clamp01(position) - scrollSize);
  // For a cell 100 long, a distance of 100 gives 0, 125 gives 0.5 and 150 gives 1.
  return Clamp01((distance - length) / (0.5f * length));
}

void FocusOnScrollView::Initialize() {
  _context->OnCellClicked = Bind(this, &FocusOnScrollView::SelectCell);
  onValueChanged.Subscribe(this, &FocusOnScrollView::OnScrolled);
  onSnapped.Subscribe(this, [this](int index) {
    _isHeadingForSelection = false;
    UpdateSelection(index);
  });
}

void FocusOnScrollView::UpdateData() {
  // The click handler doubles as the mark that the subscriptions exist, so they are made once.
  if (!_context->OnCellClicked) Initialize();
  _shown = itemList;
  SetItemCount(static_cast<int>(_shown.size()));
}

void FocusOnScrollView::UpdateSelection(int index) {
  // The index is stored before the refresh and the callback, so both see the new selection; the
  // same index again does nothing.
  if (std::exchange(_context->SelectedIndex, index) == index) return;
  Refresh();
  if (const auto callback = onSelectionChanged) callback(index);
}

void FocusOnScrollView::SelectCell(int index, float time) {
  if (index == GetSelectedIndex() || ItemCount() == 0) return;
  if (index < 0 || index >= ItemCount()) {
    if (!IsLoop()) return;
    // With five items, -1 leads to 4 and 5 leads to 0.
    index = index < 0 ? ItemCount() - 1 : 0;
  }
  // Set before the scroll starts, or OnScrolled would select the cells on the way. A drag, the
  // wheel or a snap clears it.
  _isHeadingForSelection = true;
  UpdateSelection(index);
  ScrollToItem(index, time, Ease::OutCubic);
}

void FocusOnScrollView::OnBeginDrag(const PointerEvent& event) {
  _isHeadingForSelection = false;
  CellPager::OnBeginDrag(event);
}

bool FocusOnScrollView::OnWheel(float notches) {
  _isHeadingForSelection = false;
  return CellPager::OnWheel(notches);
}

void FocusOnScrollView::OnScrolled(float position) {
  if (const auto callback = onScrollValueChanged) callback();
  if (!isUpdateWhileScrolling || _isHeadingForSelection) return;
  // The selection holds until the position is more than half a cell away: from index 2, 2.5 keeps
  // it and 2.6 selects 3.
  if (std::abs(position - GetSelectedIndex()) <= 0.5f) return;
  const int nearest = static_cast<int>(std::nearbyint(position));
  if (nearest >= 0 && nearest < ItemCount()) UpdateSelection(nearest);
}

Ref<ScrollCell> FocusOnScrollView::MakeCell(const Ref<Node>& parent) {
  const auto cell = cellPrefab->Clone(parent)->GetComponent<FocusOnCell>();
  cell->SetContext(_context);
  return cell;
}

void FocusOnScrollView::UpdateCell(ScrollCell& cell, int index) {
  static_cast<ItemCell&>(cell).UpdateContent(std::shared_ptr(_shown.at(index)));
}

}  // namespace ostrel
