// Children over one another, in a node that can take the size of the largest: <stack padding="16">.
#pragma once

#include "engine/ui/layout_group.h"

namespace ostrel {

// A child without a size of its own fills the padded area; the others lie in its middle.
class StackLayout : public LayoutGroup {
  OSTREL_COMPONENT(StackLayout, LayoutGroup)

  float MeasureWidth(std::span<const LayoutItem> items) const override;
  float MeasureHeight(std::span<LayoutItem> items, float width) const override;
  void Arrange(std::span<LayoutItem> items, Vec2 room) const override;
};

}  // namespace ostrel
