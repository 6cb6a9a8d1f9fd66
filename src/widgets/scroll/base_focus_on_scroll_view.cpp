/*
 * Sets up a FocusOnScrollView for the size of its view and keeps arrows and dots in step with the
 * selection. Initialize configures the pager, sizes the cells, hands over the records and then
 * selects the first index. From there the pager reports each new selection to OnSelectionChanged,
 * which stores the index, tells the screen and redraws dots and arrows. OnLayout repeats the
 * sizing when the view's length changes.
 */
#include "widgets/scroll/base_focus_on_scroll_view.h"

#include "engine/scene/register.h"
#include "widgets/button/pager_icon.h"

namespace ostrel {
namespace {

// One cell waits beyond each edge of the view.
constexpr int kHiddenCells = 2;

void Show(const Ref<Node>& node, bool isShown) {
  if (node) node->SetActive(isShown);
}

}  // namespace

OSTREL_REGISTER(BaseFocusOnScrollView, _cellPrefab, _displayNumber, scrollDirection,
                _isUpdateWhileScrolling, _isPagination, _focusOnScroll, _arrowHorizontal,
                _arrowHorizontalPrev, _arrowHorizontalNext, _arrowVertical, _arrowVerticalPrev,
                _arrowVerticalNext, _paginationParent, _paginationPrefab, OnClickPrevious,
                OnClickNext, OnClickUnit);

void BaseFocusOnScrollView::Awake() {
  // Initialize calls this too, so a prefab already found is kept.
  if (!_cellPrefab) _cellPrefab = TakeCellPrefab(GetNode())->GetNode();
  _cellPrefab->SetActive(false);
}

void BaseFocusOnScrollView::Initialize(std::optional<CellItems> list, int initIndex) {
  if (_displayNumber < 1) return;
  Awake();
  auto& pager = *_focusOnScroll;
  // The interval is a cell's share of the whole travel: 1/3 with one cell in view, 1/5 with three.
  pager.SetCellInterval(1.0f / (_displayNumber + kHiddenCells));
  if (!_cellPrefab->GetComponent<FocusOnCell>()) return;

  pager.SetDirection(scrollDirection);
  pager.SetCellPrefab(_cellPrefab);
  pager.SetUpdateSelectionWhileScrolling(_isUpdateWhileScrolling);
  pager.OnSelectionChanged(Bind(this, &BaseFocusOnScrollView::OnSelectionChanged));
  // ScrollSize reads the node's size, so the layout has to be up to date before OnLayout.
  Layout::Rebuild(GetNode());
  OnLayout();
  Show(_arrowHorizontal, IsHorizontal());
  Show(_arrowVertical, !IsHorizontal());
  if (!list) return;

  if (list->size() == 1) {
    // Saved just once: a second list of one item would otherwise store the switched-off settings
    // as the pager's own.
    if (!_suspendedMotion) _suspendedMotion = {pager.IsLoop(), pager.IsDraggable()};
    pager.SetLoop(false);
    pager.SetDraggable(false);
  } else if (const auto motion = std::exchange(_suspendedMotion, std::nullopt)) {
    pager.SetLoop(motion->isLoop);
    pager.SetDraggable(motion->isDraggable);
  }
  SetDataList(std::move(*list));
  // Needs the records in place, since the pager ignores a selection while it has no items.
  pager.SelectCell(initIndex, 0);
  // SelectCell returns early when the index is already selected, and then no callback refreshes
  // the arrows for the new list.
  UpdateArrowButton();
}

float BaseFocusOnScrollView::ScrollSize() const {
  const float length = GetNode().Size()[IsHorizontal() ? 0 : 1];
  // For a view 300 long with one cell: 300 / 1 * 3 * 0.5 = 450. Cells then travel from -450 to
  // 450, and an interval of 1/3 moves them by 300, exactly one cell.
  return length / _displayNumber * (_displayNumber + kHiddenCells) * 0.5f;
}

// The cells' travel follows the view's length, also when the window is resized.
void BaseFocusOnScrollView::OnLayout() {
  if (_displayNumber < 1 || !_focusOnScroll->CellPrefab()) return;
  // Compares the former size with the new one, so an unchanged length costs no refresh.
  if (std::exchange(_scrollSize, ScrollSize()) == ScrollSize()) return;
  auto cells = _focusOnScroll->GetNode().GetComponentsInChildren<FocusOnCell>(true);
  // The prefab is sized as well, so that cells cloned from it later start with the same values.
  cells.push_back(_cellPrefab->GetComponent<FocusOnCell>());
  for (const Ref<FocusOnCell>& cell : cells) {
    cell->SetScrollSize(_scrollSize);
    cell->SetScrollDirection(scrollDirection);
  }
  _focusOnScroll->RefreshView();
}

void BaseFocusOnScrollView::SetDataList(CellItems list) {
  const int count = static_cast<int>(list.size());
  MakeDots(_isPagination && count > 1 ? count : 0);
  _focusOnScroll->itemList = std::move(list);
  _focusOnScroll->UpdateData();
  UpdatePagination();
}

void BaseFocusOnScrollView::MakeDots(int count) {
  _paginationParent->DestroyChildren();
  _paginationIconList.clear();
  for (int i = 0; i < count; ++i) {
    _paginationIconList.push_back(Clone(_paginationPrefab, _paginationParent));
    _paginationIconList.back()->SetActive(true);
  }
}

void BaseFocusOnScrollView::SetSelectCell(int index, float animationTime) {
  _focusOnScroll->SelectCell(index, animationTime);
}

void BaseFocusOnScrollView::OnClickUnit(int index) {
  SetSelectCell(index, ostrel::FocusOnScrollView::ANIMATION_DURATION);
}

void BaseFocusOnScrollView::OnSelectionChanged(int index) {
  // Stored before the callback, which may ask for IsLastCell, as TipsPopup does.
  _currentIndex = index;
  if (const auto callback = _onChangeCallback) callback(index);
  UpdatePagination();
  UpdateArrowButton();
}

void BaseFocusOnScrollView::UpdatePagination() {
  for (int i = 0; const Ref<PagerIcon>& dot : _paginationIconList) {
    dot->SetOnOff(i++ == _currentIndex);
  }
}

void BaseFocusOnScrollView::UpdateArrowButton() {
  if (_focusOnScroll->itemList.empty()) return SetArrowButton(false, false);
  const bool isLoop = _focusOnScroll->IsLoop();
  // In a loop both arrows stay; otherwise the first cell hides the previous arrow and the last
  // cell the next one.
  SetArrowButton(isLoop || !IsFirstCell(), isLoop || !IsLastCell());
}

void BaseFocusOnScrollView::SetArrowButton(bool isPrev, bool isNext) {
  Show(IsHorizontal() ? _arrowHorizontalPrev : _arrowVerticalPrev, isPrev);
  Show(IsHorizontal() ? _arrowHorizontalNext : _arrowVerticalNext, isNext);
}

}  // namespace ostrel
