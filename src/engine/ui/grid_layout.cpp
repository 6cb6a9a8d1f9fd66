/*
 * Places children row by row in cells of one size. MeasureHeight and Arrange derive the cell and
 * the column count through the same helpers, so for the same width they agree on the rows.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(GridLayout, _columns, _cell, _gap, _justify);

namespace {

float Span(int count, float length, float gap) {
  return count * length + (count - 1) * gap;
}

}  // namespace

float GridLayout::CellWidth(std::span<const LayoutItem> items, float width) const {
  if (_cell.x > 0) return _cell.x;
  // Fixed columns share what the gaps leave: 4 columns in a width of 512 with gaps of 8 get (512 -
  // 24) / 4 = 122 each.
  if (_columns > 0) return std::max(0.0f, (width - (_columns - 1) * _gap.x) / _columns);
  return LargestLength(items, 0);
}

float GridLayout::CellHeight(std::span<const LayoutItem> items) const {
  return _cell.y > 0 ? _cell.y : LargestLength(items, 1);
}

int GridLayout::ColumnCount(float cellWidth, float width) const {
  return _columns > 0 ? _columns : CountThatFits(cellWidth, _gap.x, width);
}

float GridLayout::MeasureWidth(std::span<const LayoutItem> items) const {
  const int columns = _columns > 0 ? _columns : static_cast<int>(items.size());
  return Span(columns, _cell.x > 0 ? _cell.x : LargestLength(items, 0), _gap.x);
}

float GridLayout::MeasureHeight(std::span<LayoutItem> items, float width) const {
  const float cellWidth = CellWidth(items, width);
  const int columns = ColumnCount(cellWidth, width);
  // Widths come before CellHeight, since an item's height may depend on its width.
  for (LayoutItem& item : items) item.FitWidth(cellWidth, Placement::Fill);
  // Rounds up: 9 items in 4 columns make (9 + 3) / 4 = 3 rows.
  const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
  return Span(rows, CellHeight(items), _gap.y);
}

void GridLayout::Arrange(std::span<LayoutItem> items, Vec2 room) const {
  const Vec2 cell{CellWidth(items, room.x), CellHeight(items)};
  const int columns = ColumnCount(cell.x, room.x);
  const int count = static_cast<int>(items.size());
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    // The last row may be shorter and is justified by its own length: of 9 items in 4 columns it
    // holds 9 - 8 = 1.
    const int inRow = std::min(columns, count - row * columns);
    const float left = PlacementOffset(_justify, room.x - Span(inRow, cell.x, _gap.x));
    LayoutItem& item = items[i];
    item.FitHeight(cell.y, Placement::Fill);
    item.corner = Vec2{left + (i % columns) * (cell.x + _gap.x), row * (cell.y + _gap.y)} +
                  (cell - item.size) / 2;
  }
}

}  // namespace ostrel
