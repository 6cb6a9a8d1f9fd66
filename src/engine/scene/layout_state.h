// What layout keeps on a node. It lies beside the node's own place and never overwrites it.
#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"

namespace ostrel {

// What layout has decided for a node.
struct LayoutPlace {
  // For each axis, the length that holds instead of the node's own.
  std::array<std::optional<float>, 2> size;
  // The top left corner, rightward and downward from the parent's. It stands in for the anchors,
  // so the node's own position moves it away from there.
  std::optional<Vec2> corner;

  bool operator==(const LayoutPlace&) const = default;
};

struct LayoutState {
  // The node, or something below it, has changed since it was laid out.
  bool isDirty = true;
  // The size for which its children were laid out.
  Vec2 settledSize;
  // Whether its children were placed by a row, column or grid.
  bool isGroup = false;
  std::optional<float> contentWidth;
  // The height (y) that the content takes at a width (x).
  std::optional<Vec2> contentHeightAtWidth;
};

}  // namespace ostrel
