#include "engine/input/pointer_dispatcher.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace ostrel {
namespace {

// In design pixels. A finger that only means to tap wanders less.
constexpr float kDragThreshold = 12;

// Calls `call` for the node's running handlers until it returns true, and tells whether it did.
template <class Handler, class Call>
bool AnyHandler(const Node& node, Call call) {
  // By index, since a handler may add a component.
  for (std::size_t i = 0; i < node.ComponentList().size(); ++i) {
    Component& component = *node.ComponentList()[i];
    auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
    if (handler && call(*handler)) return true;
  }
  return false;
}

template <class Handler, class Call>
Ref<Node> FindUpward(const Ref<Node>& from, Call call) {
  for (Node* node = from.Get(); node; node = node->ParentPointer()) {
    if (AnyHandler<Handler>(*node, call)) return node;
  }
  return {};
}

// A handler that was hidden under the finger is told too, or it would stay pressed for ever.
template <class Handler>
void Tell(const Ref<Node>& node, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
  for (std::size_t i = 0; node && i < node->ComponentList().size(); ++i) {
    Component& component = *node->ComponentList()[i];
    auto* handler = dynamic_cast<Handler*>(&component);
    if (!handler || !component.IsEnabled() || component.IsDestroyed()) continue;
    RunGuarded([&] { (handler->*method)(event); });
  }
}

// What is not interactable stops a touch and does not answer it.
Ref<Node> TargetAt(Vec2 screenPoint) {
  // Kept from touch to touch, so that a moving finger takes nothing from the heap.
  static std::vector<Ref<Node>> hits;
  NodesAt(screenPoint, hits);
  Ref<Node> target =
      !hits.empty() && CanvasGroup::IsInteractable(*hits.front()) ? hits.front() : nullptr;
  hits.clear();
  return target;
}

Ref<Node> PressTargetOf(const Ref<Node>& hit) {
  return FindUpward<PointerHandler>(hit, [](const PointerHandler&) { return true; });
}

bool IsOver(const Ref<Node>& node, Vec2 screenPoint) {
  const Ref<Node> hit = TargetAt(screenPoint);
  return node && hit && hit->IsWithin(*node);
}

}  // namespace

Ref<Node> PressTargetAt(Vec2 screenPoint) {
  return PressTargetOf(TargetAt(screenPoint));
}

void PointerDispatcher::Dispatch(std::span<const Touch> touches) {
  for (const Touch& touch : touches) {
    Finger& finger = _fingers[touch.fingerId];
    if (touch.phase == TouchPhase::Began) {
      finger = {{.fingerId = touch.fingerId,
                 .position = touch.position,
                 .pressPosition = touch.position,
                 .target = TargetAt(touch.position)}};
      Press(finger);
      continue;
    }
    finger.event.position = touch.position;
    finger.event.delta = touch.delta;
    if (touch.delta != Vec2{}) Move(finger);
    if (touch.phase != TouchPhase::Ended) continue;

    finger.event.isDragging |= touch.isCancelled;
    ReleasePressed(finger);
    Tell(finger.dragged, &DragHandler::OnEndDrag, finger.event);
    finger = {};
  }
}

void PointerDispatcher::Dispatch(const WheelEvent& wheel) {
  FindUpward<WheelHandler>(TargetAt(wheel.position),
                           [&](WheelHandler& handler) { return handler.OnWheel(wheel.notches); });
}

void PointerDispatcher::Press(Finger& finger) {
  const Ref<Node>& target = finger.event.target;
  if (FindUpward<DragHandler>(target, [](DragHandler& handler) { return handler.CatchPress(); })) {
    return;
  }
  finger.pressed = PressTargetOf(target);
  Tell(finger.pressed, &PointerHandler::OnPointerDown, finger.event);
}

void PointerDispatcher::Move(Finger& finger) {
  if (!finger.event.isDragging) BeginDragIfTaken(finger);
  Tell(finger.dragged, &DragHandler::OnDrag, finger.event);
  if (finger.pressed && !finger.hasLeftPressed && !IsOver(finger.pressed, finger.event.position)) {
    finger.hasLeftPressed = true;
    Tell(finger.pressed, &PointerHandler::OnPointerExit, finger.event);
  }
}

void PointerDispatcher::BeginDragIfTaken(Finger& finger) {
  const Vec2 way = finger.event.position - finger.event.pressPosition;
  if (way.Length() < kDragThreshold * ScaleForScreen(Screen::Size(), std::nullopt)) return;
  finger.dragged = FindUpward<DragHandler>(
      finger.event.target, [&](const DragHandler& handler) { return handler.TakesDrag(way); });
  if (!finger.dragged) return;

  finger.event.isDragging = true;
  // The content stays under the finger: it catches up with the way gone so far.
  finger.event.delta = way;
  if (finger.pressed != finger.dragged) ReleasePressed(finger);
  Tell(finger.dragged, &DragHandler::OnBeginDrag, finger.event);
}

void PointerDispatcher::ReleasePressed(Finger& finger) {
  const Ref<Node> pressed = std::exchange(finger.pressed, {});
  if (!pressed) return;
  PointerEvent event = finger.event;
  event.isDragging |= !pressed->ActiveInHierarchy();
  const bool isClick = !event.isDragging && IsOver(pressed, event.position);
  Tell(pressed, &PointerHandler::OnPointerUp, event);
  if (isClick) Tell(pressed, &PointerHandler::OnPointerClick, event);
  Tell(pressed, &PointerHandler::OnPointerExit, event);
}

}  // namespace ostrel
