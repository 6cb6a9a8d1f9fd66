/*
 * Places nodes by their distance from the start of the parent, which is the left on axis 0 and the
 * top on axis 1.
 */
#include "engine/ui/scroll_cell.h"

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(ScrollCell);

void AnchorToStart(Node& node, int axis) {
  const int across = 1 - axis;
  Vec2 min = node.AnchorMin();
  Vec2 max = node.AnchorMax();
  min[axis] = max[axis] = axis == 0 ? 0 : 1;
  if (!node.HasOwnLength(across) && !node.IsStretched(across)) {
    min[across] = 0;
    max[across] = 1;
  }
  node.SetAnchors(min, max);
}

void PlaceFromStart(Node& node, int axis, float distance) {
  const Rect rect = node.LocalRect();
  Vec2 position = node.AnchoredPosition();
  // For a rectangle from -50 to 50 and a distance of 30, this gives 80 on axis 0 and -80 on axis
  // 1, where y runs up.
  position[axis] = axis == 0 ? distance - rect.min.x : -distance - rect.max.y;
  node.SetAnchoredPosition(position);
}

void PlaceInSlot(Node& node, int axis, float distance, float length) {
  AnchorToStart(node, axis);
  Vec2 size = node.SizeDelta();
  if (size[axis] <= 0) size[axis] = length;
  node.SetSizeDelta(size);
  PlaceFromStart(node, axis, distance + (length - node.Size()[axis]) / 2);
}

}  // namespace ostrel
