// The base of everything that a canvas draws into a node's rectangle.
#pragma once

#include "engine/render/visual.h"

namespace ostrel {

class Graphic : public Drawable {
  OSTREL_COMPONENT(Graphic, Drawable)

 public:
  // However transparent it is.
  bool TakesTouches() const { return _touches; }
  void SetTakesTouches(bool takesTouches) { _touches = takesTouches; }
  // The node's rectangle, and a margin that makes a small control easier to hit.
  Rect TouchRect() const;

  void Draw(DrawList& list) final;
  // Begins a clip of this graphic's outline, for a mask on its node.
  virtual void PushOutline(DrawList& list) const;

 protected:
  // Adds the triangles. The list is set to the node's space, in which `rect` is its rectangle.
  virtual void Build(DrawList& list, const Rect& rect) = 0;

 private:
  bool _touches = true;
  float _touchMargin = 0;
};

// Takes touches and draws nothing.
class TouchArea : public Graphic {
  OSTREL_COMPONENT(TouchArea, Graphic)

 protected:
  void Build(DrawList&, const Rect&) override {}
};

}  // namespace ostrel
