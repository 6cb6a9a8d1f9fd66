// Rows and columns: <column gap="16" padding="24" align="fill" justify="center">.
#pragma once

#include "engine/ui/layout_group.h"

namespace ostrel {

class LineLayout : public LayoutGroup {
  OSTREL_COMPONENT(LineLayout, LayoutGroup)

 public:
  float Gap() const { return _gap; }
  void SetGap(float gap) { Set(_gap, gap); }
  void SetAlign(Placement align) { Set(_align, align); }
  void SetJustify(Placement justify) { Set(_justify, justify); }

 protected:
  // The items' lengths on `axis`, with the gaps.
  float Length(std::span<const LayoutItem> items, int axis) const;
  void Grow(std::span<LayoutItem> items, int axis, float room) const;
  void Place(std::span<LayoutItem> items, int axis, Vec2 room) const;

  float _gap = 0;
  // Across the line.
  Placement _align = Placement::Center;
  // Along it. `Fill` spreads the children from one end to the other.
  Placement _justify = Placement::Start;
};

// Left to right. When it is too narrow, the widest children without a width of their own give way.
class RowLayout : public LineLayout {
  OSTREL_COMPONENT(RowLayout, LineLayout)

  float MeasureWidth(std::span<const LayoutItem> items) const override;
  float MeasureHeight(std::span<LayoutItem> items, float width) const override;
  void Arrange(std::span<LayoutItem> items, Vec2 room) const override;
};

// Top to bottom. A child without a width of its own is never wider than the column.
class ColumnLayout : public LineLayout {
  OSTREL_COMPONENT(ColumnLayout, LineLayout)

  float MeasureWidth(std::span<const LayoutItem> items) const override;
  float MeasureHeight(std::span<LayoutItem> items, float width) const override;
  void Arrange(std::span<LayoutItem> items, Vec2 room) const override;
};

}  // namespace ostrel
