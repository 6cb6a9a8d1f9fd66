// A grid of any length that keeps only its visible cells: <grid-view> with a GridCell<Item> inside,
// used like the list of scroll_rect_view.h.
#pragma once

#include "widgets/scroll/item_view.h"

namespace ostrel {

using GridViewItemData = CellItemData;
using GridViewContext = CellContext;
using GridViewAlignment = CellAlignment;
using GridViewCell = SelectableCell;

template <class Item>
using GridCell = TypedCell<GridViewCell, Item>;

class GridView : public ItemView<CellGrid> {
  OSTREL_COMPONENT(GridView, CellGrid)

 public:
  float SpacingX() const { return Spacing().x; }
  void SetSpacingX(float spacing) { SetSpacing({spacing, SpacingY()}); }
  float SpacingY() const { return Spacing().y; }
  void SetSpacingY(float spacing) { SetSpacing({SpacingX(), spacing}); }

  int StartAxisCellCount() const { return CellsPerLine(); }
  // With 0, as many as fit.
  void SetStartAxisCellCount(int count) { SetCellsPerLine(count); }

  using CellGrid::SetCellSize;
  void SetCellSize(float width, float height) { SetCellSize({width, height}); }
  void SetPrefabCellSize();
  void SetScale(Vec3 scale) { GetContext().scale = scale; }

 private:
  void AdoptPrefabSize() override;
};

}  // namespace ostrel
