/*
 * Turns gestures into touch events. Down, Move and Up each push one event and then step, so that
 * no two events of a gesture share a step; the longer gestures are built from these three.
 */
#include "tests/support/touch_test.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace ostrel {

TouchTest::TouchTest() : canvas(Node::Create("canvas")) {
  canvas->AddComponent<Canvas>();
  Step();
}

Ref<Node> TouchTest::AddArea(Vec2 size, Vec2 position, const Ref<Node>& parent) {
  const Ref<Node> node = Node::Create("area", parent ? parent : canvas);
  node->SetSizeDelta(size);
  node->SetAnchoredPosition(position);
  node->AddComponent<TouchArea>();
  return node;
}

Vec2 TouchTest::CenterOf(const Node& node) {
  return ScreenRect(node).Center();
}

void TouchTest::Down(Vec2 point, int source) {
  Input::Push(TouchEvent{source, TouchAction::Down, point});
  Step();
}

void TouchTest::Move(Vec2 point, int source) {
  Input::Push(TouchEvent{source, TouchAction::Move, point});
  Step();
}

void TouchTest::Up(Vec2 point, int source) {
  Input::Push(TouchEvent{source, TouchAction::Up, point});
  Step();
}

void TouchTest::Tap(const Node& node) {
  // Taken once, so that the finger lifts where it came down even if the node moves or shrinks
  // under the press.
  const Vec2 point = CenterOf(node);
  Down(point);
  Up(point);
}

void TouchTest::Slide(Vec2 from, Vec2 way) {
  constexpr int kFrames = 10;
  Down(from);
  // Starts at 1, as Down has already touched `from`: a way of 100 pixels goes through 10, 20 and
  // so on up to 100.
  for (int frame = 1; frame <= kFrames; ++frame) Move(from + way * frame / kFrames);
}

void TouchTest::Fling(Vec2 from, Vec2 way) {
  Slide(from, way);
  Up(from + way);
}

void TouchTest::Drag(Vec2 from, Vec2 way) {
  Slide(from, way);
  // Without this wait the finger would lift right after its last move, as in Fling.
  StepSeconds(0.5);
  Up(from + way);
}

}  // namespace ostrel
