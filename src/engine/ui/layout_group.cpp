/*
 * Gathers the children that take part in a group's layout, has the derived class measure and
 * arrange them, and hands the resulting places back to the nodes. Measuring and arranging both
 * start from a fresh list of items with preferred widths. Padding is taken off the room before the
 * derived class sees it, and added again to the total or the corner.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(LayoutGroup, _padding);

void ParseValue(std::string_view text, Placement& value) {
  if (text == "left" || text == "top") text = "start";
  if (text == "right" || text == "bottom") text = "end";
  ParseValue<Placement>(text, value);
}

// Fill counts as centred here. A negative spare is kept: -20 gives -10 when centred, so the item
// sticks out equally at both ends.
float PlacementOffset(Placement placement, float spare) {
  if (placement == Placement::Start) return 0;
  return placement == Placement::End ? spare : spare / 2;
}

float LargestLength(std::span<const LayoutItem> items, int axis) {
  float largest = 0;
  for (const LayoutItem& item : items) largest = std::max(largest, item.size[axis]);
  return largest;
}

// One gap is added to the room because n cells have n - 1 gaps: cells of 100 with a gap of 10 in
// 320 give 330.5 / 110, so 3. The check for tiny cells keeps the division from zero.
int CountThatFits(float length, float gap, float room) {
  constexpr float kRoundingSlack = 0.5f;
  if (length + gap < 1) return 1;
  return std::max(1, static_cast<int>((room + gap + kRoundingSlack) / (length + gap)));
}

bool LayoutItem::IsSizedByContent(int axis) const {
  return !node->HasOwnLength(axis) &&
         !(axis == 0 ? wishes->preferredWidth : wishes->preferredHeight);
}

bool LayoutItem::Fills(int axis, Placement placement) const {
  return wishes->fillAcross || node->IsStretched(axis) ||
         (placement == Placement::Fill && IsSizedByContent(axis));
}

void LayoutItem::FitWidth(float room, Placement placement) {
  // Content wider than the room is cut to it even without Fill: 400 in a room of 300 becomes 300,
  // while 200 stays 200. A stretched child adds its size delta, so -20 gives 280.
  if (Fills(0, placement) || (IsSizedByContent(0) && size.x > room)) {
    size.x = wishes->Limit(0, node->IsStretched(0) ? room + node->SizeDelta().x : room);
  }
  size.y = Layout::PreferredHeight(*node, size.x);
}

void LayoutItem::FitHeight(float room, Placement placement) {
  if (!Fills(1, placement)) return;
  size.y = wishes->Limit(1, node->IsStretched(1) ? room + node->SizeDelta().y : room);
}

bool LayoutGroup::TakesPart(const Node& child) {
  const LayoutWishes& wishes = LayoutElement::WishesOf(child);
  const bool isBackdrop = child.IsStretched(0) && child.IsStretched(1) && wishes.grow == 0;
  return child.ActiveSelf() && !isBackdrop && !wishes.ignoreLayout;
}

void LayoutGroup::OnBuilt() {
  _items.reserve(GetNode().ChildList().size());
}

// The span looks into _items, so the next call on this same group overwrites what an earlier
// caller still holds.
std::span<LayoutItem> LayoutGroup::CollectItems() const {
  _items.clear();
  // Room for every child at once, so that a child shown later takes no heap.
  _items.reserve(GetNode().ChildList().size());
  for (const auto& child : GetNode().ChildList()) {
    if (!TakesPart(*child)) continue;
    _items.push_back(
        {child.get(), &LayoutElement::WishesOf(*child), {Layout::PreferredWidth(*child), 0}});
  }
  return _items;
}

float LayoutGroup::PreferredWidth() const {
  const std::span<const LayoutItem> items = CollectItems();
  return _padding.Total().x + (items.empty() ? 0 : MeasureWidth(items));
}

float LayoutGroup::PreferredHeight(float width) const {
  const std::span<LayoutItem> items = CollectItems();
  return _padding.Total().y +
         (items.empty() ? 0 : MeasureHeight(items, width - _padding.Total().x));
}

void LayoutGroup::ArrangeChildren() {
  const std::span<LayoutItem> items = CollectItems();
  if (items.empty()) return;
  const Vec2 room = GetNode().Size() - _padding.Total();
  // Called for the sizes it writes into the items, which Arrange builds on; the returned height is
  // not needed.
  MeasureHeight(items, room.x);
  Arrange(items, room);
  for (const LayoutItem& item : items) {
    item.node->SetLayoutPlace({.size = {item.size.x, item.size.y},
                               .corner = item.corner + Vec2{_padding.left, _padding.top}});
  }
}

}  // namespace ostrel
