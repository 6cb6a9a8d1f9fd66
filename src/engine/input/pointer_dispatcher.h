// Turns the frame's touches into presses, clicks and drags of what lies under them.
#pragma once

#include <array>
#include <span>

#include "engine/input/input_event.h"
#include "engine/input/pointer.h"
#include "engine/input/touch.h"

namespace ostrel {

// The node whose handlers a touch at `screenPoint` would press, if any.
Ref<Node> PressTargetAt(Vec2 screenPoint);

class PointerDispatcher {
 public:
  void Dispatch(std::span<const Touch> touches);
  void Dispatch(const WheelEvent& wheel);

 private:
  struct Finger {
    PointerEvent event;
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool hasLeftPressed = false;
  };

  static void Press(Finger& finger);
  static void Move(Finger& finger);
  static void BeginDragIfTaken(Finger& finger);
  static void ReleasePressed(Finger& finger);

  std::array<Finger, kMaxFingers> _fingers;
};

}  // namespace ostrel
