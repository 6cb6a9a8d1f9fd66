// The base of every component that has a say in drawing.
#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class DrawList;

// Nothing is kept between frames: each frame asks again, so a changed field needs no notice.
class Visual : public Component {
  OSTREL_COMPONENT(Visual, Component)

 public:
  Visual* AsVisual() final { return this; }

  // What the opacity of the node and its subtree is multiplied by. Asked of disabled ones too.
  virtual float SubtreeOpacity() const { return 1; }
  // Whether the subtree is sorted on its own instead of drawn with its parent. Likewise.
  virtual bool StandsAlone() const { return false; }

  // The list is set to the node's own space.
  virtual void Draw(DrawList&) {}
  // Within a world, higher orders are drawn later. A canvas draws in tree order.
  virtual int SortOrder() const { return 0; }

  // For a mask: begins the clip of the node's children, and says that it did.
  virtual bool PushClip(DrawList&) const { return false; }
  virtual bool HidesOwnNode() const { return false; }
};

template <class Call>
void ForEachVisual(const Node& node, Call call) {
  for (const auto& component : node.ComponentList()) {
    Visual* visual = component->AsVisual();
    if (visual && !visual->IsDestroyed()) call(*visual);
  }
}

// The opacity that the visuals of `node` give its subtree; 0 when it stands alone and `root` is
// another node, whose walk then leaves it out.
float OpacityWithin(const Node& node, const Node& root);

// A visual with a colour.
class Drawable : public Visual {
  OSTREL_COMPONENT(Drawable, Visual)

 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  // Adds its light to what lies behind.
  void SetAdditive(bool isAdditive) { _additive = isAdditive; }
  bool IsAdditive() const { return _additive; }
  int SortOrder() const final { return _sort; }
  void SetSortOrder(int order) { _sort = order; }

 private:
  Color _color;
  bool _additive = false;
  int _sort = 0;
};

}  // namespace ostrel
