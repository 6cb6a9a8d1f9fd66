// The fixture of tests that touch the screen: a canvas of the design's size, and scripted fingers.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "tests/support/engine_test.h"

namespace ostrel {

// Points are screen pixels, y up. Each gesture runs the frames that it takes.
class TouchTest : public EngineTest {
 public:
  TouchTest();

  // A node that takes touches, `position` from the middle of its parent or of the canvas.
  Ref<Node> AddArea(Vec2 size, Vec2 position = {}, const Ref<Node>& parent = {});
  static Vec2 CenterOf(const Node& node);

  void Down(Vec2 point, int source = 0);
  void Move(Vec2 point, int source = 0);
  void Up(Vec2 point, int source = 0);
  void Tap(const Node& node);
  // Moves by `way` in ten frames and lifts the finger while it is still moving.
  void Fling(Vec2 from, Vec2 way);
  // The same, but the finger comes to rest first.
  void Drag(Vec2 from, Vec2 way);

  Ref<Node> canvas;

 private:
  void Slide(Vec2 from, Vec2 way);
};

}  // namespace ostrel
