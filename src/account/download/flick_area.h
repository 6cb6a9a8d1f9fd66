// Tells of a finger that lifts well to the left or the right of where it went down.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace ostrel {

class FlickArea : public Component, public PointerHandler {
  OSTREL_COMPONENT(FlickArea, Component)

 public:
  void OnPointerDown(const PointerEvent& event) override { _pointerDownPosition = event.position; }
  void OnPointerUp(const PointerEvent& event) override;

  Event<> flickLeft;
  Event<> flickRight;

 private:
  Vec2 _pointerDownPosition;
};

}  // namespace ostrel
