// Equal cells, filled row by row: <grid columns="4" cell="120 64" gap="8">.
#pragma once

#include "engine/ui/layout_group.h"

namespace ostrel {

// A child without a size of its own fills its cell; the others lie in the middle of theirs.
class GridLayout : public LayoutGroup {
  OSTREL_COMPONENT(GridLayout, LayoutGroup)

 public:
  int Columns() const { return _columns; }
  void SetColumns(int columns) { Set(_columns, columns); }
  Vec2 CellSize() const { return _cell; }
  void SetCellSize(Vec2 size) { Set(_cell, size); }
  Vec2 Gap() const { return _gap; }
  void SetGap(Vec2 gap) { Set(_gap, gap); }

 private:
  float MeasureWidth(std::span<const LayoutItem> items) const override;
  float MeasureHeight(std::span<LayoutItem> items, float width) const override;
  void Arrange(std::span<LayoutItem> items, Vec2 room) const override;

  float CellWidth(std::span<const LayoutItem> items, float width) const;
  float CellHeight(std::span<const LayoutItem> items) const;
  int ColumnCount(float cellWidth, float width) const;

  // With 0, as many as fit.
  int _columns = 0;
  // On an axis with 0, the largest child's length; but fixed columns share the grid's width.
  Vec2 _cell;
  Vec2 _gap;
  // Where a row lies that is narrower than the grid.
  Placement _justify = Placement::Start;
};

}  // namespace ostrel
