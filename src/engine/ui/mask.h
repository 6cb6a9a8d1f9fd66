// Cuts a node's children, for drawing and for touches.
#pragma once

#include "engine/render/corner_radii.h"
#include "engine/render/visual.h"

namespace ostrel {

// Cuts to the node's rectangle, with rounded corners if asked.
class Mask : public Visual {
  OSTREL_COMPONENT(Mask, Visual)

 public:
  Rect Area() const { return GetNode().LocalRect().Inset(_maskInset); }
  void SetRadius(CornerRadii radius) { _maskRadius = radius; }

  bool PushClip(DrawList& list) const override;

 private:
  CornerRadii _maskRadius;
  // Negative leaves room for shadows.
  Insets _maskInset;
};

// Cuts to the graphic on its node: a panel's rounded outline, or as far as an image is opaque.
class AlphaMask : public Mask {
  OSTREL_COMPONENT(AlphaMask, Mask)

 public:
  void SetShowsGraphic(bool showsGraphic) { _showGraphic = showsGraphic; }

  bool PushClip(DrawList& list) const override;
  bool HidesOwnNode() const override { return !_showGraphic; }

 private:
  bool _showGraphic = true;
};

}  // namespace ostrel
