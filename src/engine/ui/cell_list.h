// Recycling views of equal cells: one to a line in a list, several in a grid.
#pragma once

#include "engine/ui/cell_view.h"
#include "engine/ui/layout_group.h"

namespace ostrel {

// `Position` runs from 0 at the start to the number of lines less one at the end. A setter lays the
// view out at once.
class CellLines : public CellView {
  OSTREL_COMPONENT(CellLines, CellView)

 public:
  float PaddingHead() const { return _paddingHead; }
  void SetPaddingHead(float padding) { Set(_paddingHead, padding); }
  float PaddingTail() const { return _paddingTail; }
  void SetPaddingTail(float padding) { Set(_paddingTail, padding); }

  // `alignment` is where the item ends up in the viewport: 0 at the start, 1 at the end.
  void ScrollToItem(int index, float seconds, Ease ease = Ease::OutCubic, float alignment = 0.5f);
  void JumpToItem(int index, float alignment = 0.5f);

 protected:
  struct Lines {
    float length = 0;
    float spacing = 0;
    int cellsPerLine = 1;

    float Pitch() const { return std::max(length + spacing, 1.0f); }
  };

  virtual Lines Geometry() const = 0;
  void PlaceCell(ScrollCell& cell, int slot) override;

  template <class T>
  void Set(T& field, T value) {
    if (std::exchange(field, value) != value) Remeasure();
  }

 private:
  int LineCount() const;
  float LineStart(int index) const;
  float MeasureMaxOffset() final;
  float UnitLength() const final;
  SlotRange VisibleSlots() const final;

  float _paddingHead = 0;
  float _paddingTail = 0;
};

// A cell without a size of its own across the list fills it.
class CellList : public CellLines {
  OSTREL_COMPONENT(CellList, CellLines)

 public:
  // Along the list.
  float CellSize() const { return _cellSize; }
  void SetCellSize(float size) { Set(_cellSize, size); }
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { Set(_spacing, spacing); }

 private:
  Lines Geometry() const final { return {_cellSize, _spacing}; }

  float _cellSize = 100;
  float _spacing = 0;
};

// The lines are centred across the viewport. A line that is not full lies at the start of the full
// ones unless `justify` says otherwise, as in <grid-view justify="center">.
class CellGrid : public CellLines {
  OSTREL_COMPONENT(CellGrid, CellLines)

 public:
  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size) { Set(_cellSize, size); }
  Vec2 Spacing() const { return _spacing; }
  void SetSpacing(Vec2 spacing) { Set(_spacing, spacing); }
  int CellsPerLine() const { return Geometry().cellsPerLine; }
  // With 0, as many as fit.
  void SetCellsPerLine(int count) { Set(_columns, count); }
  void SetJustify(Placement justify) { Set(_justify, justify); }
  // With a number to a line, the cells grow to fill the line, keeping their shape, so that a wider
  // screen shows them larger rather than beside empty bands: <grid-view fill-line="true">.
  void SetFillLine(bool isFilling) { Set(_fillLine, isFilling); }

 private:
  Lines Geometry() const final;
  void PlaceCell(ScrollCell& cell, int slot) final;
  // `_cellSize`, or what it grows to.
  Vec2 LaidCellSize() const;

  Vec2 _cellSize{100, 100};
  Vec2 _spacing;
  int _columns = 0;
  // Where a line lies that is not full.
  Placement _justify = Placement::Start;
  bool _fillLine = false;
};

}  // namespace ostrel
