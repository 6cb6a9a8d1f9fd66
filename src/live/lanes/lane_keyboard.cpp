#include "live/lanes/lane_keyboard.h"

#include <string_view>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "live/lanes/music_lane_layout.h"
#include "live/lanes/notes_tap_button.h"
#include "live/notes/notes_search.h"

namespace ostrel {
namespace {

using MusicGameUtil::DEFAULT_LANE;

struct KeyRow {
  std::array<std::string_view, DEFAULT_LANE> keys;
  Vec2 flick;
};

constexpr KeyRow kRows[] = {
    {{"W", "E", "R", "TY", "U", "I", "O"}, {0, 1}},
    {{"S", "D", "F", " ", "J", "K", "L"}, {}},
    {{"X", "C", "V", "BN", "M", ",", "."}, {0, -1}},
};

// Apart from the sources of the mouse and of real fingers.
constexpr std::int64_t kFirstSource = -1000;
// Of the screen's height: well past the distance that makes a flick, well within a lane.
constexpr float kFlickLength = 0.02f;

Vec2 ArrowDirection(Key key) {
  switch (key) {
    case Key::Left:
      return {-1, 0};
    case Key::Right:
      return {1, 0};
    case Key::Up:
      return {0, 1};
    case Key::Down:
      return {0, -1};
    default:
      return {};
  }
}

bool IsAmong(Key key, std::string_view keys) {
  return std::ranges::any_of(keys, [key](char letter) { return Key{letter} == key; });
}

// At any other time a key would press whatever lies over its lane.
bool AreLanesUncovered() {
  using namespace MusicGameUtil;
  return IsPlaying() || _ingameStatus == IngameStatus::Count;
}

// The lane that the head of that long is travelling to.
std::optional<int> LaneAhead(int longId) {
  for (const Ref<Notes>& part : NotesSearch::PartsOf(longId)) {
    if (!part->IsWidthSlide()) continue;
    if (const Notes* next = NotesSearch::NextSlideNotes(*part)) return next->LineId();
  }
  return std::nullopt;
}

}  // namespace

OSTREL_REGISTER(LaneKeyboard);

Vec2 LaneScreenPoint(int lane) {
  // The very middle of a lane is the seam between its two touch areas.
  constexpr Vec3 kBesideSeam{0.05f, 0, 0};
  const MusicIngameBase& live = *MusicIngameBase::instance;
  const Vec3 pad = live.LaneLayout()->GetLineList().at(lane)->WorldPosition();
  return live.IngameCamera()->WorldToScreen(pad + kBesideSeam).Xy();
}

void LaneKeyboard::Awake() {
  _lifted.fill(Key::Unknown);
  Input::OnKey().Subscribe(this, &LaneKeyboard::OnKey);
}

void LaneKeyboard::OnKey(const KeyEvent& event) {
  if (event.isRepeat) return;
  for (int lane = 0; lane < DEFAULT_LANE; ++lane) {
    Finger& finger = _fingers[lane];
    if (!event.isDown) {
      if (_lifted[lane] == event.key) _lifted[lane] = Key::Unknown;
      if (finger.key != event.key || finger.key == Key::Unknown) continue;
      Send(lane, TouchAction::Up);
      finger = {};
    } else if (AreLanesUncovered()) {
      Flick(lane, ArrowDirection(event.key));
      for (const KeyRow& row : kRows) {
        if (IsAmong(event.key, row.keys[lane])) Press(lane, event.key, row.flick);
      }
    }
  }
}

void LaneKeyboard::Press(int lane, Key key, Vec2 flick) {
  Finger& finger = _fingers[lane];
  const bool isHolding = MusicIngameBase::instance->TapLongNotesIds()[lane] != 0;
  // A quick player presses the next key of a lane before the last one is up.
  if (finger.key != Key::Unknown && !isHolding) {
    Send(lane, TouchAction::Up);
    finger = {};
  }
  if (finger.key == Key::Unknown) {
    finger = {.key = key, .lane = lane};
    Send(lane, TouchAction::Down);
  }
  Flick(lane, flick);
}

void LaneKeyboard::Flick(int lane, Vec2 direction) {
  if (_fingers[lane].key == Key::Unknown || direction == Vec2{}) return;
  _fingers[lane].flick = direction;
  Send(lane, TouchAction::Move);
}

void LaneKeyboard::Send(int lane, TouchAction action) const {
  const Finger& finger = _fingers[lane];
  const Vec2 point = LaneScreenPoint(finger.lane) + finger.flick * Screen::Size().y * kFlickLength;
  Input::Push(TouchEvent{kFirstSource + lane, action, point});
}

void LaneKeyboard::Update() {
  if (!AreLanesUncovered()) return LiftAll();
  PutBack();
  for (int lane = 0; lane < DEFAULT_LANE; ++lane) {
    Finger& finger = _fingers[lane];
    if (finger.key == Key::Unknown) continue;
    const int longId = MusicIngameBase::instance->TapLongNotesIds()[lane];
    const std::optional<int> ahead = longId != 0 ? LaneAhead(longId) : std::nullopt;
    if (!ahead || *ahead == finger.lane) continue;
    finger.lane = *ahead;
    Send(lane, TouchAction::Move);
  }
}

void LaneKeyboard::LiftAll() {
  for (int lane = 0; lane < DEFAULT_LANE; ++lane) {
    Finger& finger = _fingers[lane];
    if (finger.key == Key::Unknown) continue;
    Send(lane, TouchAction::Up);
    _lifted[lane] = finger.key;
    finger = {};
  }
}

// Once the popup that covered its lane has gone.
void LaneKeyboard::PutBack() {
  for (int lane = 0; lane < DEFAULT_LANE; ++lane) {
    const Key key = _lifted[lane];
    if (key == Key::Unknown) continue;
    const Ref<Node> target = PressTargetAt(LaneScreenPoint(lane));
    if (!target || !target->GetComponent<NotesTapButton>()) continue;
    _lifted[lane] = Key::Unknown;
    if (_fingers[lane].key != Key::Unknown || !Input::IsKeyHeld(key)) continue;
    _fingers[lane] = {.key = key, .lane = lane};
    Send(lane, TouchAction::Down);
  }
}

}  // namespace ostrel
