// A cell of a recycling view, which shows one item after another as the view scrolls.
#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class ScrollCell : public Component {
  OSTREL_COMPONENT(ScrollCell, Component)

 public:
  // The item that it shows; -1 while it waits to be used.
  int Index() const { return _index; }
  void SetIndex(int index) { _index = index; }

  // Once, when its view has made it.
  virtual void Initialize() {}
  // A pager leaves placing to its cells: `position` runs from 0 to 1 across the view.
  virtual void UpdatePosition(float /*position*/) {}
  // See RecyclingList::RefreshActiveCellViews.
  virtual void RefreshCellView() {}

 private:
  int _index = -1;
};

// Anchors a node to the start of its parent on `axis`. Across, it is stretched unless it has a
// length of its own.
void AnchorToStart(Node& node, int axis);
// Puts the leading edge of a node that is anchored so at `distance` from the start.
void PlaceFromStart(Node& node, int axis, float distance);
// Anchors a node and centres it in a stretch of `length`, which it fills if it has none of its own.
void PlaceInSlot(Node& node, int axis, float distance, float length);

}  // namespace ostrel
