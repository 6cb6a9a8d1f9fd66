// Fingers: taps, holds and drags of named controls, the wheel, and single touches.
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "tools/drive/session.h"
#include "tools/drive/step.h"
#include "tools/drive/target.h"

namespace ostrel::drive {
namespace {

// Apart from the ids that a `touch` step can give.
constexpr std::int64_t kOwnFinger = std::int64_t{1} << 40;
constexpr double kTapSeconds = 0.05;
constexpr double kHoldSeconds = 0.6;
constexpr int kDragFrames = 12;
// So that what is dragged stops where the finger does.
constexpr double kRestSeconds = 0.5;

void Send(Session& session, TouchAction action, Vec2 point) {
  Input::Push(TouchEvent{kOwnFinger, action, point});
  session.RunFrames();
  session.lastTouchTime = Time::Now(Clock::Real);
}

Action Press(Arguments& words, double seconds) {
  return [name = words.Text(), seconds](Session& session) {
    const Vec2 point = AwaitTarget(session, name, Gesture::Press).point;
    Send(session, TouchAction::Down, point);
    session.RunSeconds(seconds);
    Send(session, TouchAction::Up, point);
  };
}

Action Drag(Arguments& words, double restSeconds) {
  const std::string name = words.Word();
  const Vec2 way = words.Point() * Vec2{1, -1};
  return [name, way, restSeconds](Session& session) {
    const Vec2 from = AwaitTarget(session, name, Gesture::Drag).point;
    Send(session, TouchAction::Down, from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
      Send(session, TouchAction::Move, from + way * frame / kDragFrames);
    }
    session.RunSeconds(restSeconds);
    Send(session, TouchAction::Up, from + way);
  };
}

Action Wheel(Arguments& words) {
  const std::string name = words.Word();
  return [name, notches = static_cast<float>(words.Number())](Session& session) {
    Input::Push(WheelEvent{AwaitTarget(session, name, Gesture::Drag).point, notches});
    session.RunFrames();
  };
}

TouchAction ReadTouchAction(Arguments& words) {
  if (words.Accept("down")) return TouchAction::Down;
  if (words.Accept("move")) return TouchAction::Move;
  if (words.Accept("up")) return TouchAction::Up;
  throw StepError("a touch goes down, move or up");
}

Action SingleTouch(Arguments& words) {
  const int id = words.Integer();
  const TouchAction action = ReadTouchAction(words);
  return [id, action, point = words.Point()](Session& session) {
    Input::Push(TouchEvent{id, action, FlipY(point)});
    session.lastTouchTime = Time::Now(Clock::Real);
  };
}

const StepFamily kSteps{
    {"tap", "X", "Waits for the control to show and rest, and taps it.",
     [](Arguments& words) { return Press(words, kTapSeconds); }},
    {"hold", "X", "The same with a long press.",
     [](Arguments& words) { return Press(words, kHoldSeconds); }},
    {"drag", "X DX DY", "Drags from the control, and stops before lifting the finger.",
     [](Arguments& words) { return Drag(words, kRestSeconds); }},
    {"fling", "X DX DY", "Drags, and lifts the finger while it moves.",
     [](Arguments& words) { return Drag(words, 0); }},
    {"wheel", "X NOTCHES", "Turns the mouse wheel over the control, toward the end.", Wheel},
    {"touch", "ID down|move|up X Y", "One event for the next frame; it runs none.", SingleTouch},
};

}  // namespace
}  // namespace ostrel::drive
