// A pager that rests with its selected cell in the centre. Screens use it through
// BaseFocusOnScrollView, which sizes it and adds arrows and dots.
#pragma once

#include "engine/ui/cell_pager.h"
#include "widgets/scroll/item_cell.h"

namespace ostrel {

struct FocusOnCellItemData : CellItemData {
  int id = 0;
};

struct FocusOnCellContext {
  int SelectedIndex = -1;
  // Takes the index, and the seconds in which to scroll there.
  std::function<void(int, float)> OnCellClicked;
};

class FocusOnCell : public ItemCell {
  OSTREL_COMPONENT(FocusOnCell, ItemCell)

 public:
  FocusOnCellContext& Context() const { return *_context; }
  void SetContext(std::shared_ptr<FocusOnCellContext> context) { _context = std::move(context); }
  bool IsSelected() const { return Index() >= 0 && Index() == _context->SelectedIndex; }
  // For the cell's button: scrolls the cell to the centre.
  void OnClickCell();

  void SetScrollSize(float value) { scrollSize = value; }
  void SetScrollDirection(ScrollDirection direction) { _scrollDirection = direction; }
  void UpdatePosition(float position) override;
  // How much of the cell may show at `position` where a heading of the cell's own size stands at
  // the centre of the view and names the cell there: nothing within a cell's length of the
  // centre, where the two would overlap, and all of it from half a length further on.
  float AlphaBesideCentre(float position) const;

  // Half the way that a cell travels across the view.
  float scrollSize = 0;

 private:
  ScrollDirection _scrollDirection = ScrollDirection::Horizontal;
  std::shared_ptr<FocusOnCellContext> _context = std::make_shared<FocusOnCellContext>();
};

template <class Item>
using PagerCell = TypedCell<FocusOnCell, Item>;

class FocusOnScrollView : public CellPager {
  OSTREL_COMPONENT(FocusOnScrollView, CellPager)

 public:
  // The seconds of a step to the previous or the next cell.
  static constexpr float ANIMATION_DURATION = 0.35f;

  void UpdateData();
  void RefreshView() { Refresh(); }

  int GetSelectedIndex() const { return _context->SelectedIndex; }
  void ResetSelectedIndex() { _context->SelectedIndex = -1; }
  // Without scrolling there.
  void UpdateSelection(int index);
  // Beyond an end it goes round in a loop, and otherwise does nothing.
  void SelectCell(int index, float time);
  void SelectNextCell() { SelectCell(GetSelectedIndex() + 1, ANIMATION_DURATION); }
  void SelectPrevCell() { SelectCell(GetSelectedIndex() - 1, ANIMATION_DURATION); }

  void OnSelectionChanged(std::function<void(int)> callback) {
    onSelectionChanged = std::move(callback);
  }
  void SetScrollValueChanged(std::function<void()> callback) {
    onScrollValueChanged = std::move(callback);
  }
  const Ref<Node>& CellPrefab() const { return cellPrefab; }
  void SetCellPrefab(const Ref<Node>& prefab) { cellPrefab = prefab; }
  void SetUpdateSelectionWhileScrolling(bool isOn) { isUpdateWhileScrolling = isOn; }

  void OnBeginDrag(const PointerEvent& event) override;
  bool OnWheel(float notches) override;

  CellItems itemList;

 private:
  void Initialize();
  void OnScrolled(float position);
  Ref<ScrollCell> MakeCell(const Ref<Node>& parent) override;
  void UpdateCell(ScrollCell& cell, int index) override;

  OptionalRef<Node> cellPrefab;
  bool isUpdateWhileScrolling = true;
  std::function<void()> onScrollValueChanged;
  std::function<void(int)> onSelectionChanged;

  std::shared_ptr<FocusOnCellContext> _context = std::make_shared<FocusOnCellContext>();
  CellItems _shown;
  // On the way to a cell that is already selected, the cells that pass by are not.
  bool _isHeadingForSelection = false;
};

}  // namespace ostrel
