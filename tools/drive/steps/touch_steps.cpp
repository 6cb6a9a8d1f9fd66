// Fingers: taps, holds and drags of named controls, the wheel, and single touches.
#include <algorithm>

#include <fmt/format.h>

#include "app/game_status.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/text/strings.h"
#include "tools/drive/session.h"
#include "tools/drive/step.h"
#include "tools/drive/target.h"

namespace ostrel::drive {
namespace {

// Apart from the ids that a `touch` step can give.
constexpr std::int64_t kOwnFinger = std::int64_t{1} << 40;
constexpr double kTapSeconds = 0.05;
// Also the threshold in `Press`: a press at least this long is recorded as a hold. It has to stay
// above `kTapSeconds`, or taps would be recorded as holds too.
constexpr double kHoldSeconds = 0.6;
constexpr int kDragFrames = 12;
// So that what is dragged stops where the finger does.
constexpr double kRestSeconds = 0.5;
constexpr int kMostTaps = 100;

// Before the event lands, while the control that it goes to is still the one under the finger.
void NotePress(Session& session, TouchAction action, Vec2 point) {
  // Only the finger going down makes a press, so a drag with its twelve moves is noted once.
  if (action != TouchAction::Down) return;
  session.NotePress({.key = ControlKeyAt(point),
                     .point = point,
                     .reading = ControlReadingAt(point),
                     .cellReading = CellReadingAt(point),
                     .time = Time::Now(Clock::Real)});
}

// Every event of the drive's own finger goes through here, and frames run after each, so a down
// and its up never reach the game in the same frame. The press is noted before the event is
// pushed, and the time is stamped after the frames have run.
void Send(Session& session, TouchAction action, Vec2 point) {
  NotePress(session, action, point);
  Input::Push(TouchEvent{kOwnFinger, action, point});
  session.RunFrames();
  session.lastTouchTime = Time::Now(Clock::Real);
}

Action Press(Arguments& words, double seconds) {
  return [name = words.Text(), seconds](Session& session) {
    // The point is found once and used for both events, so the finger lifts where it went down
    // even if the control has moved meanwhile.
    const Vec2 point = AwaitTarget(session, name, Gesture::Press).point;
    Send(session, TouchAction::Down, point);
    // `Send` has just noted this press, so it is the last one. The mark lets whoever replays the
    // press hold it as long again. The test for an empty list guards `back()`, which must not be
    // called on one.
    if (seconds >= kHoldSeconds && !session.presses.empty()) session.presses.back().isHold = true;
    session.RunSeconds(seconds);
    Send(session, TouchAction::Up, point);
  };
}

// The first word is the page and the rest are the controls, in order of preference: where several
// show, the one named first is tapped.
Action TapUntil(Arguments& words) {
  const std::string page = words.Word();
  std::vector<std::string> names;
  while (!words.IsEmpty()) names.push_back(words.Word());
  return [page, names](Session& session) {
    // Lives outside the two lambdas because `findsTarget` fills it as a side effect, and the taps
    // below read it after the wait.
    std::optional<Target> target;
    const auto isThere = [&] { return Contains(CurrentGameStatus().page, page); };
    const auto findsTarget = [&] {
      return std::ranges::any_of(names, [&](const std::string& name) {
        // Assigns and tests in one go. The search stops at the first name that is found, so
        // `target` keeps that one; if none is found it ends up empty.
        return (target = FindTarget(name, Gesture::Press)).has_value();
      });
    };
    for (int taps = 0; taps < kMostTaps; ++taps) {
      session.RunUntil([&] { return isThere() || findsTarget(); }, "there is nothing to tap");
      // Has to come before the taps: when the page is there, `findsTarget` was not called in that
      // last check, and `target` may be empty or left from an earlier round. It also means that a
      // script already on the page taps nothing.
      if (isThere()) return;
      Send(session, TouchAction::Down, target->point);
      Send(session, TouchAction::Up, target->point);
      // Gives the tap time to take effect, so that the next round does not find the same control
      // before it has reacted.
      session.RunSeconds(kRestSeconds);
    }
    throw StepError("the taps lead nowhere");
  };
}

// From `from` by `way`, on the screen, resting before the finger lifts unless it is lifted on the
// move.
void DragFrom(Session& session, Vec2 from, Vec2 way, double restSeconds) {
  Send(session, TouchAction::Down, from);
  if (!session.presses.empty()) {
    // The way and the fling are kept with the press, so that the sweep can make the same drag
    // again and not a mere tap.
    session.presses.back().way = way;
    session.presses.back().isFling = restSeconds == 0;
  }
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // Each frame's point is worked out from the start, not from the point before, so rounding does
    // not add up. For a way of 120 to the right, frame 6 stands at 60 and frame 12 at the full
    // 120.
    Send(session, TouchAction::Move, from + way * frame / kDragFrames);
  }
  session.RunSeconds(restSeconds);
  // Lifts at the point of the last move, so the lift itself adds no movement.
  Send(session, TouchAction::Up, from + way);
}

Action Drag(Arguments& words, double restSeconds) {
  const std::string name = words.Word();
  // Scripts count y the other way from the engine. A way has no origin, so changing its sign is
  // enough, while a place has to go through `FlipY`: 30 -200 becomes 30, 200.
  const Vec2 way = words.Point() * Vec2{1, -1};
  return [name, way, restSeconds](Session& session) {
    DragFrom(session, AwaitTarget(session, name, Gesture::Drag).point, way, restSeconds);
  };
}

Action DragAt(Arguments& words, double restSeconds) {
  // The place and the way are read in two statements, which fixes their order in the script.
  const Vec2 point = words.Point();
  const Vec2 way = words.Point() * Vec2{1, -1};
  return [point, way, restSeconds](Session& session) {
    DragFrom(session, FlipY(point), way, restSeconds);
  };
}

// The turn is noted before its event is pushed, so what is recorded with it belongs to the list as
// it stood before it scrolled.
void Turn(Session& session, Vec2 point, float notches) {
  session.NoteTurn({.point = point, .notches = notches});
  Input::Push(WheelEvent{point, notches});
  session.RunFrames();
}

Action Wheel(Arguments& words) {
  const std::string name = words.Word();
  return [name, notches = static_cast<float>(words.Number())](Session& session) {
    // The control is looked up as for a drag, not a press, since the wheel is meant for what
    // scrolls.
    Turn(session, AwaitTarget(session, name, Gesture::Drag).point, notches);
  };
}

Action WheelAt(Arguments& words) {
  const Vec2 point = words.Point();
  return [point, notches = static_cast<float>(words.Number())](Session& session) {
    Turn(session, FlipY(point), notches);
  };
}

TouchAction ReadTouchAction(Arguments& words) {
  if (words.Accept("down")) return TouchAction::Down;
  if (words.Accept("move")) return TouchAction::Move;
  if (words.Accept("up")) return TouchAction::Up;
  throw StepError("a touch goes down, move or up");
}

// Unlike `Send`, this pushes its event and runs no frames. Two `touch` steps in a row with
// different ids therefore land in the same frame, as two fingers do, and the script has to run
// frames itself between a down and its up.
Action SingleTouch(Arguments& words) {
  const int id = words.Integer();
  const TouchAction action = ReadTouchAction(words);
  return [id, action, point = words.Point()](Session& session) {
    // A real screen has no such place, so a touch there would find what no player can.
    if (!Screen::Contains(FlipY(point))) {
      // The message gives the point as the script wrote it, not flipped, so it can be found there.
      const Vec2 size = Screen::Size();
      throw StepError(
          fmt::format("{},{} lies outside the screen of {}x{}", point.x, point.y, size.x, size.y));
    }
    // Called for every action, since `NotePress` itself passes over moves and lifts.
    NotePress(session, action, FlipY(point));
    Input::Push(TouchEvent{id, action, FlipY(point)});
    session.lastTouchTime = Time::Now(Clock::Real);
  };
}

const StepFamily kSteps{
    {"tap", "X", "Waits for the control to show and rest, and taps it.",
     [](Arguments& words) { return Press(words, kTapSeconds); }},
    {"tap until", "PATH X…",
     "Taps the first of these that shows, again and again, up to that page.", TapUntil},
    {"hold", "X", "The same with a long press.",
     [](Arguments& words) { return Press(words, kHoldSeconds); }},
    {"drag", "X DX DY", "Drags from the control, and stops before lifting the finger.",
     [](Arguments& words) { return Drag(words, kRestSeconds); }},
    {"fling", "X DX DY", "Drags, and lifts the finger while it moves.",
     [](Arguments& words) { return Drag(words, 0); }},
    {"drag at", "X Y DX DY", "The same from that point of the screen.",
     [](Arguments& words) { return DragAt(words, kRestSeconds); }},
    {"fling at", "X Y DX DY", "The same from that point of the screen.",
     [](Arguments& words) { return DragAt(words, 0); }},
    {"wheel", "X NOTCHES", "Turns the mouse wheel over the control, toward the end.", Wheel},
    {"wheel at", "X Y NOTCHES", "The same at that point of the screen.", WheelAt},
    {"touch", "ID down|move|up X Y", "One event for the next frame, on the screen; it runs none.",
     SingleTouch},
};

}  // namespace
}  // namespace ostrel::drive
