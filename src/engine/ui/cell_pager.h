// A recycling view that rests with one item in focus, and can loop. Its cells place themselves.
#pragma once

#include "engine/ui/cell_view.h"

namespace ostrel {

class CellPager : public CellView {
  OSTREL_COMPONENT(CellPager, CellView)

 public:
  // The pager has come to rest on an item, after a drag, the wheel or ScrollToItem.
  Event<int> onSnapped;

  bool IsLoop() const { return _loop; }
  void SetLoop(bool isLoop);
  float CellInterval() const { return _cellInterval; }
  void SetCellInterval(float interval);

  // The item in focus, with a fraction between two. In a loop it wraps half an item beyond each
  // end.
  float Position() const override;
  // In a loop, the shorter way round. With no time it jumps.
  void ScrollToItem(int index, float seconds, Ease ease = Ease::OutCubic);

  bool OnWheel(float notches) override;

 private:
  float MeasureMaxOffset() final;
  float UnitLength() const final { return _measuredStep; }
  ScrollMovement Movement() const final;
  void OnRelease(float velocity) final;
  SlotRange VisibleSlots() const final;
  void PlaceCell(ScrollCell& cell, int slot) final;

  float Step() const;
  void ScrollToSlot(int slot, float seconds, Ease ease);

  bool _loop = false;
  // From one cell to the next, and where the one in focus lies, in the cells' positions of 0 to 1.
  float _cellInterval = 0.2f;
  float _scrollOffset = 0.5f;
  // How far a finger drags for one item. With 0, it is taken that one cell lies beyond each edge.
  float _step = 0;

  float _measuredStep = 1;
  int _measuredCount = 0;
  float _wheelNotches = 0;
};

}  // namespace ostrel
