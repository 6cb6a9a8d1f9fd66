// The base of the views that show any number of items with a few cells of one kind.
#pragma once

#include <vector>

#include "engine/ui/scroll_cell.h"
#include "engine/ui/scroller.h"

namespace ostrel {

// The game derives from CellList, CellGrid or CellPager and gives MakeCell and UpdateCell.
class CellView : public Scroller {
  OSTREL_COMPONENT(CellView, Scroller)

 public:
  int ItemCount() const { return _itemCount; }
  // Fills the visible cells at once. The view stays where it is, as far as the items reach.
  void SetItemCount(int count);
  // Fills the visible cells again.
  void Refresh();

 protected:
  // Slots are numbered like the items, and go on beyond both ends in a view that loops.
  struct SlotRange {
    int begin = 0;
    int end = 0;
  };

  virtual Ref<ScrollCell> MakeCell(const Ref<Node>& parent) = 0;
  virtual void UpdateCell(ScrollCell& cell, int index) = 0;

  virtual SlotRange VisibleSlots() const = 0;
  virtual void PlaceCell(ScrollCell& cell, int slot) = 0;

  int IndexOfSlot(int slot) const;

 private:
  struct Entry {
    Ref<ScrollCell> cell;
    std::optional<int> slot;
  };

  void ShowContent() final;
  Entry& EntryFor(int slot);

  // The parent of the cells. Unless the template names one, the view makes it.
  OptionalRef<Node> _container;
  std::vector<Entry> _pool;
  int _itemCount = 0;
  bool _mustRefill = false;
};

// A node for a view's cells, which fills `viewport` and lies behind its scroll bar.
Ref<Node> MakeCellContainer(Node& viewport);

}  // namespace ostrel
