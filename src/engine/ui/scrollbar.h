// Shows where a scroller is, and moves it when dragged. It hides while all the content fits.
#pragma once

#include "engine/ui/scroller.h"

namespace ostrel {

// Its node is the track.
class Scrollbar : public Component, public DragHandler, public LayoutListener {
  OSTREL_COMPONENT(Scrollbar, Component)

 public:
  bool TakesDrag(Vec2 direction) const override;
  void OnDrag(const PointerEvent& event) override;
  void OnLayout() override { Follow(); }

 private:
  void Awake() override;
  void Follow();

  // Unless the template names one, the scroller that the bar lies in.
  OptionalRef<Scroller> _scroller;
  Ref<Node> _handle;
};

}  // namespace ostrel
