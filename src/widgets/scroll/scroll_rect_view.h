// A list of any length that keeps only its visible cells.
//
//   <list-view ref="_list" inset="0" empty="プレゼントはありません">
//     <panel controller="PresentCell" style="cell" height="112">…</panel>
//   </list-view>
//
//   class PresentCell : public ListCell<Present> {
//     OSTREL_COMPONENT(PresentCell, ScrollRectViewCell)
//     void Show(const Present& present) override;
//   };
//
//   _list->SetItems(presents);
#pragma once

#include "widgets/scroll/item_view.h"

namespace ostrel {

// The entry at the head of a list of `count` entries, `cellPitch` apart after a head of
// `headPadding`, whose viewport is `areaWidth` long: from its position (0 at the start, the
// number of entries less one at the end), rounded with halves to the even entry; 0 to count - 1,
// and 0 for a list that fits its viewport.
int IndexInView(float position, float headPadding, float cellPitch, float areaWidth, int count);

using ScrollRectViewItemData = CellItemData;
using ScrollRectViewContex = CellContext;
using ScrollRectViewAlignment = CellAlignment;
using ScrollRectViewCell = SelectableCell;

template <class Item>
using ListCell = TypedCell<ScrollRectViewCell, Item>;

class ScrollRectView : public ItemView<CellList> {
  OSTREL_COMPONENT(ScrollRectView, CellList)

 public:
  // From 0 at the top to the number of rows less one at the bottom.
  float GetScroolPosition() const { return Position(); }
  float GetScroolPositionMax() const;
  void SetScrollPosition(float position) { SetPosition(position); }

  float GetCellSize() const { return CellSize(); }
  // The entry at the head of the view, which shows `areaWidth` of the list.
  int GetIndexInView(float areaWidth) const;

  // How long an arrow beside a strip takes to step it.
  static constexpr float kStepSeconds = 0.2f;
  // What an arrow beside a strip does: brings the entry `step` entries from the one at the head of
  // the view there, within the list. A list of fewer than two entries has nowhere to go.
  void StepInView(int step, float areaWidth);
  Vec2 GetCellPrefabSizeDetal();
  void SetPrefabCellSize(bool vertical = true);

 private:
  void AdoptPrefabSize() override;
};

}  // namespace ostrel
