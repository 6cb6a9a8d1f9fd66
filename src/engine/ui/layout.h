// Layout: sizes that follow from content, and places that follow from rows, columns and grids.
//
// On an axis where a node has no length of its own (0, and not stretched) it takes its preferred
// length: that of its text, its picture, or its row, column or grid. Widths are settled before
// heights, so text wraps. Changes are collected and settled once a frame, before drawing.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace ostrel {

class Node;

// A component whose content has a size. It calls Node::MarkLayoutDirty when that size changes.
class LayoutSource {
 public:
  // With all the room that it wants.
  virtual float PreferredWidth() const = 0;
  virtual float PreferredHeight(float width) const = 0;

 protected:
  ~LayoutSource() = default;
};

// A component that follows the size of its node, or of what lies below it, even while disabled.
class LayoutListener {
 public:
  // The node and its descendants have been laid out. What this changes is settled in this frame.
  virtual void OnLayout() = 0;

 protected:
  ~LayoutListener() = default;
};

namespace Layout {

// The size that a node asks for: its LayoutElement's, or else its own, or else its content's.
// These also answer for nodes that are inactive or outside the scene.
float PreferredWidth(const Node& node);
float PreferredHeight(const Node& node, float width);
Vec2 PreferredSize(const Node& node);

// Settles now all that the node's size and place depend on, even when it is inactive.
void Rebuild(Node& node);
void RebuildAll();

// How many nodes have been laid out so far. A screen at rest adds none.
std::int64_t SettledCount();

}  // namespace Layout
}  // namespace ostrel
