// What a component derives from to be told of touches and of the wheel. An event goes to the
// enabled handlers of the node that was hit, or else of its nearest ancestor that has one.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace ostrel {

class Node;

// Positions are screen pixels, y up.
struct PointerEvent {
  int fingerId = 0;
  Vec2 position;
  // The movement since the last event of this finger.
  Vec2 delta;
  Vec2 pressPosition;
  // What the finger went down on.
  Ref<Node> target;
  // The press has become a drag or was cancelled, so its release is no click.
  bool isDragging = false;
};

class PointerHandler {
 public:
  // In the frame in which the touch is listed as began.
  virtual void OnPointerDown(const PointerEvent&) {}
  // To whoever took the down, wherever the finger is: when it lifts, or when a list around the
  // handler takes the touch over.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After the up, if the finger is on the handler and has dragged nothing.
  virtual void OnPointerClick(const PointerEvent&) {}
  // When the pressing finger leaves the handler, and after every up.
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

class DragHandler {
 public:
  // Asked once the finger has moved far enough, with the way that it went. A drag that no handler
  // of a node takes goes on to the ancestors; one that is taken is told to all of that node's.
  virtual bool TakesDrag(Vec2 /*direction*/) const { return true; }

  // A finger went down on or below the handler. True keeps the press from the control under it,
  // as a list does that the finger stops.
  virtual bool CatchPress() { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  // `notches` is positive toward the end of a list. False passes the turn on to the ancestors.
  virtual bool OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

}  // namespace ostrel
