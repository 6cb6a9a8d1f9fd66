// How a node wants to be treated by layout, where the defaults do not do.
#pragma once

#include <limits>
#include <optional>

#include "engine/scene/component.h"

namespace ostrel {

// On a node that is already laid out, follow a change of a field with Node::MarkLayoutDirty.
struct LayoutWishes {
  // Children that grow share, by this weight, the room that the others leave along a row or column.
  float grow = 0;
  // Takes all the room across a row or column.
  bool fillAcross = false;
  // Left out of the parent's layout: the node lies where its anchors say.
  bool ignoreLayout = false;
  // These hold over the node's own size.
  std::optional<float> preferredWidth;
  std::optional<float> preferredHeight;
  float minWidth = 0;
  float minHeight = 0;
  float maxWidth = std::numeric_limits<float>::infinity();
  float maxHeight = std::numeric_limits<float>::infinity();

  // Keeps a length on an axis between its minimum and maximum.
  float Limit(int axis, float length) const;
};

class LayoutElement : public Component, public LayoutWishes {
  OSTREL_COMPONENT(LayoutElement, Component)

 public:
  // The defaults for a node that has no element.
  static const LayoutWishes& WishesOf(const Node& node);

  void SetPreferredWidth(std::optional<float> width);
  void SetPreferredHeight(std::optional<float> height);
  void SetIgnoreLayout(bool isIgnored);

  void OnFieldChanged() override { GetNode().MarkLayoutDirty(); }
};

}  // namespace ostrel
