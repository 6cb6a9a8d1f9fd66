/*
 * Sizes a node by its widest and its tallest child and centres each child in the room.
 */
#include "engine/ui/stack_layout.h"

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(StackLayout);

float StackLayout::MeasureWidth(std::span<const LayoutItem> items) const {
  return LargestLength(items, 0);
}

float StackLayout::MeasureHeight(std::span<LayoutItem> items, float width) const {
  // Arrange fits heights only, so the widths have to be fitted here.
  for (LayoutItem& item : items) item.FitWidth(width, Placement::Fill);
  return LargestLength(items, 1);
}

void StackLayout::Arrange(std::span<LayoutItem> items, Vec2 room) const {
  for (LayoutItem& item : items) {
    item.FitHeight(room.y, Placement::Fill);
    item.corner = (room - item.size) / 2;
  }
}

}  // namespace ostrel
