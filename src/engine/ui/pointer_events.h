// Offers a node's pointer events for binding, with none of a button's feedback or guards.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace ostrel {

// Touches reach it through a graphic or a collider on its node or below.
class PointerEvents : public Component, public PointerHandler {
  OSTREL_COMPONENT(PointerEvents, Component)

 public:
  Event<> onDown;
  Event<> onUp;
  Event<> onClick;

  void OnPointerDown(const PointerEvent&) override { onDown.Emit(); }
  void OnPointerUp(const PointerEvent&) override { onUp.Emit(); }
  void OnPointerClick(const PointerEvent&) override { onClick.Emit(); }
};

}  // namespace ostrel
