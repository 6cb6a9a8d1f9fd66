// Frosts what has been drawn behind its rectangle. Its colour tints the result.
#pragma once

#include "engine/render/corner_radii.h"
#include "engine/ui/graphic.h"

namespace ostrel {

class Blur : public Graphic {
  OSTREL_COMPONENT(Blur, Graphic)

 public:
  // About how far a point is spread, in design pixels.
  float Strength() const { return _strength; }
  void SetStrength(float strength) { _strength = strength; }

 protected:
  void Build(DrawList& list, const Rect& rect) override;

 private:
  float _strength = 12;
  CornerRadii _radius;
};

}  // namespace ostrel
