/*
 * Takes the grid's cell size from the prefab's preferred layout size, unless a width above zero is
 * already set.
 */
#include "widgets/scroll/grid_view.h"

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(GridView, cellPrefab, _emptyLayer);

void GridView::SetPrefabCellSize() {
  SetCellSize(Layout::PreferredSize(CellPrefab()));
}

void GridView::AdoptPrefabSize() {
  if (CellSize().x <= 0) SetPrefabCellSize();
}

}  // namespace ostrel
