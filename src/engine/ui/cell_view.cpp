/*
 * Shows a long list of items with a small pool of cells that are handed from slot to slot as the
 * view moves. Subclasses say which slots are in view and where a cell goes, and ShowContent
 * matches the pool to that. A cell is filled when it takes on another slot or after Refresh, and
 * otherwise only placed again.
 */
#include "engine/ui/cell_view.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(CellView, _container);

Ref<Node> MakeCellContainer(Node& viewport) {
  const Ref<Node> container = Node::Create("cells", viewport);
  container->Stretch();
  // Graphics draw in tree order, so the viewport's other children lie over the cells.
  container->SetAsFirstSibling();
  return container;
}

void CellView::SetItemCount(int count) {
  _itemCount = count;
  Refresh();
}

void CellView::Refresh() {
  _mustRefill = true;
  Remeasure();
}

int CellView::IndexOfSlot(int slot) const {
  // The second modulo serves negative slots: of 5 items, slot -1 is item 4.
  return _itemCount > 0 ? (slot % _itemCount + _itemCount) % _itemCount : 0;
}

void CellView::ShowContent() {
  // The flag is cleared before any cell is filled, so that a Refresh made during filling sets it
  // again and is not lost.
  const bool mustRefill = std::exchange(_mustRefill, false);
  const SlotRange visible = _itemCount > 0 ? VisibleSlots() : SlotRange();
  // Entries whose cell is gone must go first, as the code below uses the cells unchecked.
  std::erase_if(_pool, [](const Entry& entry) { return !entry.cell; });
  // Slots out of view are freed before any are handed out, so that their cells can be reused in
  // this same pass.
  for (Entry& entry : _pool) {
    if (entry.slot < visible.begin || entry.slot >= visible.end) entry.slot.reset();
  }

  // A cell that changes the items while it is filled starts another round.
  for (int slot = visible.begin; slot < visible.end && !_mustRefill && !IsDestroyed(); ++slot) {
    Entry& entry = EntryFor(slot);
    const bool isNew = std::exchange(entry.slot, slot) != slot;
    ScrollCell& cell = *entry.cell;
    cell.SetActive(true);
    cell.SetIndex(IndexOfSlot(slot));
    if (isNew || mustRefill) RunGuarded([&] { UpdateCell(cell, cell.Index()); });
    PlaceCell(cell, slot);
  }

  for (const Entry& entry : _pool) {
    if (entry.slot) continue;
    entry.cell->SetIndex(-1);
    entry.cell->SetActive(false);
  }
}

CellView::Entry& CellView::EntryFor(int slot) {
  // The entry that already has the slot comes first, which saves filling it again, then a free
  // one. Only when both fail is a cell made.
  for (const std::optional<int> wanted : {std::optional(slot), std::optional<int>()}) {
    const auto found = std::ranges::find(_pool, wanted, &Entry::slot);
    if (found != _pool.end()) return *found;
  }
  if (!_container) _container = MakeCellContainer(GetNode());
  const Ref<ScrollCell> cell = MakeCell(_container);
  cell->SetActive(true);
  cell->Initialize();
  return _pool.emplace_back(cell, std::nullopt);
}

}  // namespace ostrel
