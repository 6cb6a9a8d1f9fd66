#include "engine/ui/line_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(LineLayout, _gap, _align, _justify);
OSTREL_REGISTER(RowLayout);
OSTREL_REGISTER(ColumnLayout);

namespace {

// Rounding must not wrap a text in a row that was sized to hold it.
constexpr float kTolerance = 0.01f;

// Cuts the widest items that can give way down to one common width.
void Shrink(std::span<LayoutItem> items, float excess) {
  std::vector<LayoutItem*> yielding;
  float room = -excess;
  for (LayoutItem& item : items) {
    if (!item.IsSizedByContent(0) || item.wishes->grow > 0) continue;
    yielding.push_back(&item);
    room += item.size.x;
  }
  std::ranges::sort(yielding, {}, [](const LayoutItem* item) { return item->size.x; });
  for (std::size_t left = yielding.size(); LayoutItem * item : yielding) {
    item->size.x = item->wishes->Limit(0, std::min(item->size.x, room / left--));
    room -= item->size.x;
  }
}

}  // namespace

float LineLayout::Length(std::span<const LayoutItem> items, int axis) const {
  float length = _gap * (items.size() - 1);
  for (const LayoutItem& item : items) length += item.size[axis];
  return length;
}

void LineLayout::Grow(std::span<LayoutItem> items, int axis, float room) const {
  float spare = room - Length(items, axis);
  // A line that was sized to its content has nothing to share.
  if (std::abs(spare) < kTolerance) return;

  std::vector<LayoutItem*> growing;
  float weights = 0;
  for (LayoutItem& item : items) {
    if (item.wishes->grow <= 0) continue;
    growing.push_back(&item);
    weights += item.wishes->grow;
    spare += item.size[axis];
  }
  // What one cannot take, or needs beyond its share, is settled before the others are served.
  const float unit = growing.empty() ? 0 : spare / weights;
  std::ranges::partition(growing, [&](const LayoutItem* item) {
    const float share = unit * item->wishes->grow;
    return item->wishes->Limit(axis, share) != share;
  });
  for (LayoutItem* item : growing) {
    item->size[axis] = item->wishes->Limit(axis, spare * item->wishes->grow / weights);
    spare -= item->size[axis];
    weights -= item->wishes->grow;
  }
}

void LineLayout::Place(std::span<LayoutItem> items, int axis, Vec2 room) const {
  const int across = 1 - axis;
  const float spare = room[axis] - Length(items, axis);
  const bool spreads = _justify == Placement::Fill && items.size() > 1;
  const float gap = spreads ? _gap + spare / (items.size() - 1) : _gap;
  float next = spreads ? 0 : PlacementOffset(_justify, spare);
  for (LayoutItem& item : items) {
    item.corner[axis] = next;
    // The insets of a stretched child are in its size and its own position already.
    const Placement align = item.node->IsStretched(across) ? Placement::Center : _align;
    item.corner[across] = PlacementOffset(align, room[across] - item.size[across]);
    next += item.size[axis] + gap;
  }
}

float RowLayout::MeasureWidth(std::span<const LayoutItem> items) const {
  return Length(items, 0);
}

float RowLayout::MeasureHeight(std::span<LayoutItem> items, float width) const {
  Grow(items, 0, width);
  if (const float excess = Length(items, 0) - width; excess > kTolerance) Shrink(items, excess);
  for (LayoutItem& item : items) item.size.y = Layout::PreferredHeight(*item.node, item.size.x);
  return LargestLength(items, 1);
}

void RowLayout::Arrange(std::span<LayoutItem> items, Vec2 room) const {
  for (LayoutItem& item : items) item.FitHeight(room.y, _align);
  Place(items, 0, room);
}

float ColumnLayout::MeasureWidth(std::span<const LayoutItem> items) const {
  return LargestLength(items, 0);
}

float ColumnLayout::MeasureHeight(std::span<LayoutItem> items, float width) const {
  for (LayoutItem& item : items) item.FitWidth(width, _align);
  return Length(items, 1);
}

void ColumnLayout::Arrange(std::span<LayoutItem> items, Vec2 room) const {
  Grow(items, 1, room.y);
  Place(items, 1, room);
}

}  // namespace ostrel
