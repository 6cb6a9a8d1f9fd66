// A pager with its arrows and page dots: <pager-view> with a PagerCell<Item> inside.
//
//   _pager->SetOnChangeCallback(Bind(this, &DeckPage::OnDeckChanged));
//   _pager->Initialize(decks, selected);
#pragma once

#include "widgets/scroll/focus_on_scroll_view.h"

namespace ostrel {

class PagerIcon;

class BaseFocusOnScrollView : public Component, public LayoutListener {
  OSTREL_COMPONENT(BaseFocusOnScrollView, Component)

 public:
  // Without a list it only sizes the pager.
  void Initialize(std::optional<CellItems> list = std::nullopt, int initIndex = 0);
  void Initialize(CellItems list, int initIndex = 0) {
    Initialize(std::optional(std::move(list)), initIndex);
  }
  template <class Item>
  void Initialize(std::vector<Item> items, int initIndex = 0) {
    Initialize(MakeCellItems(std::move(items)), initIndex);
  }
  void SetDataList(CellItems list);
  // After changing a record, call the pager's RefreshView.
  template <class Item>
  Item& ItemAt(int index) const {
    return ItemAs<Item>(*_focusOnScroll->itemList.at(index));
  }

  ostrel::FocusOnScrollView& FocusOnScrollView() const { return *_focusOnScroll; }
  int CurrentIndex() const { return _currentIndex; }
  bool IsFirstCell() const { return _currentIndex == 0; }
  bool IsLastCell() const { return _currentIndex + 1 == std::ssize(_focusOnScroll->itemList); }
  void SetSelectCell(int index, float animationTime = 0);

  void SetOnChangeCallback(std::function<void(int)> callback) {
    _onChangeCallback = std::move(callback);
  }
  void SetScrollValueChanged(std::function<void()> callback) {
    _focusOnScroll->SetScrollValueChanged(std::move(callback));
  }

  void UpdateArrowButton();
  void SetArrowButton(bool isPrev, bool isNext);
  void UpdatePagination();

  void OnClickPrevious() { _focusOnScroll->SelectPrevCell(); }
  void OnClickNext() { _focusOnScroll->SelectNextCell(); }
  void OnClickUnit(int index);

  void OnLayout() override;

 private:
  void Awake() override;
  bool IsHorizontal() const { return scrollDirection == ScrollDirection::Horizontal; }
  float ScrollSize() const;
  void MakeDots(int count);
  void OnSelectionChanged(int index);

  // Unless the template names one, the cell that is written inside the view.
  OptionalRef<Node> _cellPrefab;
  // How many cells fill the view's length.
  int _displayNumber = 1;
  ScrollDirection scrollDirection = ScrollDirection::Horizontal;
  bool _isUpdateWhileScrolling = true;
  bool _isPagination = false;
  Ref<ostrel::FocusOnScrollView> _focusOnScroll;
  OptionalRef<Node> _arrowHorizontal;
  OptionalRef<Node> _arrowHorizontalPrev;
  OptionalRef<Node> _arrowHorizontalNext;
  OptionalRef<Node> _arrowVertical;
  OptionalRef<Node> _arrowVerticalPrev;
  OptionalRef<Node> _arrowVerticalNext;
  Ref<Node> _paginationParent;
  Ref<PagerIcon> _paginationPrefab;

  std::function<void(int)> _onChangeCallback;
  int _currentIndex = 0;
  std::vector<Ref<PagerIcon>> _paginationIconList;
  float _scrollSize = 0;
  // The pager's own settings, while a single item keeps it still.
  struct Motion {
    bool isLoop;
    bool isDraggable;
  };
  std::optional<Motion> _suspendedMotion;
};

}  // namespace ostrel
