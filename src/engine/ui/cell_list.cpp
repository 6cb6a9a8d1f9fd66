/*
 * Lays equal cells out in lines and turns a scroll offset into the range of slots in view.
 * CellLines does the arithmetic along the scroll axis from what Geometry returns, and CellGrid
 * adds the placing across it. Geometry is worked out anew at each call, so a changed viewport or
 * cell size is picked up without a stored copy to update.
 */
#include "engine/ui/cell_list.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/register.h"
#include "engine/ui/layout_group.h"

namespace ostrel {

OSTREL_REGISTER(CellLines, _paddingHead, _paddingTail);
OSTREL_REGISTER(CellList, _cellSize, _spacing);
OSTREL_REGISTER(CellGrid, _cellSize, _spacing, _columns, _justify, _fillLine);

void CellLines::ScrollToItem(int index, float seconds, Ease ease, float alignment) {
  SettleLayout();
  // The first and the last line are aligned with their padding.
  const float spare = ViewLength() - _paddingHead - _paddingTail - Geometry().length;
  // With a view of 500, cells of 100 and no padding or spacing, item 10 starts at 1000. An
  // alignment of 0.5 scrolls to 800, which leaves 200 free on both sides of it.
  ScrollToOffset(LineStart(index) - _paddingHead - spare * alignment, seconds, ease);
}

void CellLines::JumpToItem(int index, float alignment) {
  ScrollToItem(index, 0, Ease::Linear, alignment);
}

int CellLines::LineCount() const {
  const int cellsPerLine = Geometry().cellsPerLine;
  // Rounds up, so that 10 items at 4 to a line take 3 lines.
  return (ItemCount() + cellsPerLine - 1) / cellsPerLine;
}

float CellLines::LineStart(int index) const {
  const Lines lines = Geometry();
  const int line = index / lines.cellsPerLine;
  return _paddingHead + line * lines.Pitch();
}

float CellLines::MeasureMaxOffset() {
  const Lines lines = Geometry();
  // A pitch includes the gap after its line, and the last line has none. Three lines of 100 with
  // gaps of 10 in a view of 200 leave 120 to scroll. The result is negative when the content is
  // shorter than the view.
  return _paddingHead + LineCount() * lines.Pitch() - lines.spacing + _paddingTail - ViewLength();
}

float CellLines::UnitLength() const {
  const float maxOffset = MotionRange().maxOffset;
  // The travel is shared out over the steps between lines, so the last line's number is reached at
  // the very end: 120 over 3 lines makes 60 a line. With nothing to scroll or a single line, the
  // pitch stands in.
  return maxOffset > 0 && LineCount() > 1 ? maxOffset / (LineCount() - 1) : Geometry().Pitch();
}

CellView::SlotRange CellLines::VisibleSlots() const {
  const Lines lines = Geometry();
  const float start = Offset() - _paddingHead;
  const int first = static_cast<int>(std::floor(start / lines.Pitch()));
  const int end = static_cast<int>(std::ceil((start + ViewLength()) / lines.Pitch()));
  // Scrolling past either end would otherwise ask for slots that have no item.
  return {std::max(first * lines.cellsPerLine, 0), std::min(end * lines.cellsPerLine, ItemCount())};
}

void CellLines::PlaceCell(ScrollCell& cell, int slot) {
  PlaceInSlot(cell.GetNode(), Axis(), LineStart(slot) - Offset(), Geometry().length);
}

Vec2 CellGrid::LaidCellSize() const {
  const int across = 1 - Axis();
  if (!_fillLine || _columns <= 0 || _cellSize[across] <= 0) return _cellSize;
  const float room = GetNode().Size()[across] - static_cast<float>(_columns - 1) * _spacing[across];
  const float scale = room / (static_cast<float>(_columns) * _cellSize[across]);
  // Cells grow but never shrink. Four cells of 200 with gaps of 20 in a width of 1000 have 940 to
  // share, so they scale by 1.175 to 235, and their length grows alike.
  return scale > 1 ? _cellSize * scale : _cellSize;
}

CellLines::Lines CellGrid::Geometry() const {
  const int across = 1 - Axis();
  const Vec2 cellSize = LaidCellSize();
  const int cellsPerLine =
      _columns > 0 ? _columns
                   : CountThatFits(cellSize[across], _spacing[across], GetNode().Size()[across]);
  return {cellSize[Axis()], _spacing[Axis()], cellsPerLine};
}

void CellGrid::PlaceCell(ScrollCell& cell, int slot) {
  const int across = 1 - Axis();
  const int cellsPerLine = CellsPerLine();
  const Vec2 cellSize = LaidCellSize();
  const float pitch = cellSize[across] + _spacing[across];
  // The integer division finds the first slot of the line: with 10 items at 4 to a line, slot 9 is
  // in the line from slot 8, which holds 2.
  const int inLine = std::min(cellsPerLine, ItemCount() - slot / cellsPerLine * cellsPerLine);
  // A full line is centred, with the gap after its last cell not counted. A shorter one is then
  // shifted within the room of its missing cells.
  const float margin = (GetNode().Size()[across] - cellsPerLine * pitch + _spacing[across]) / 2 +
                       PlacementOffset(_justify, (cellsPerLine - inLine) * pitch);

  Node& node = cell.GetNode();
  const Vec2 own = node.SizeDelta();
  // A cell that grows with the line takes the line's size, whatever its own, and keeps taking it
  // when the line narrows again.
  const bool isFitted = _fillLine && _columns > 0;
  // Otherwise a cell keeps a size of its own on either axis, and an axis without one takes the
  // grid's.
  node.SetSizeDelta(
      {own.x > 0 && !isFitted ? own.x : cellSize.x, own.y > 0 && !isFitted ? own.y : cellSize.y});
  CellLines::PlaceCell(cell, slot);
  PlaceInSlot(node, across, margin + (slot % cellsPerLine) * pitch, cellSize[across]);
}

}  // namespace ostrel
