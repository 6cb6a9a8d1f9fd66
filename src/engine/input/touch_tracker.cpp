#include "engine/input/touch_tracker.h"

#include <algorithm>

#include "engine/core/screen.h"

namespace ostrel {
namespace {

// More than a frame of every finger moving, going down and lifting.
constexpr std::size_t kPendingRoom = 4 * kMaxFingers;

}  // namespace

TouchTracker::TouchTracker() {
  _pending.reserve(kPendingRoom);
  _touches.reserve(kMaxFingers);
}

void TouchTracker::CancelAll() {
  _pending.clear();
  for (const Touch& touch : _touches) {
    Push({_sourceOfFinger[touch.fingerId], TouchAction::Cancel, touch.position});
  }
}

void TouchTracker::BeginFrame() {
  std::erase_if(_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : _touches) {
    touch.phase = TouchPhase::Held;
    touch.delta = {};
  }

  std::size_t waiting = 0;
  for (const TouchEvent& event : _pending) {
    if (!Apply(event)) _pending[waiting++] = event;
  }
  _pending.resize(waiting);
}

Touch* TouchTracker::Find(std::int64_t source) {
  const auto found = std::ranges::find(
      _touches, source, [this](const Touch& touch) { return _sourceOfFinger[touch.fingerId]; });
  return found == _touches.end() ? nullptr : &*found;
}

bool TouchTracker::Apply(const TouchEvent& event) {
  Touch* touch = Find(event.source);
  if (!touch) {
    // A band beside the screen is no part of it: a finger that goes down there touches nothing.
    if (event.action == TouchAction::Down && Screen::Contains(event.position)) Begin(event);
    return true;
  }
  // A frame must see where a touch began and where it ended, or a quick tap or flick is lost.
  if (touch->phase != TouchPhase::Held) return false;

  touch->delta += event.position - touch->position;
  touch->position = event.position;
  touch->isCancelled = event.action == TouchAction::Cancel;
  if (event.action == TouchAction::Up || touch->isCancelled) touch->phase = TouchPhase::Ended;
  return true;
}

void TouchTracker::Begin(const TouchEvent& event) {
  for (int fingerId = 0; fingerId < kMaxFingers; ++fingerId) {
    if (std::ranges::find(_touches, fingerId, &Touch::fingerId) != _touches.end()) continue;
    _sourceOfFinger[fingerId] = event.source;
    _touches.push_back({.fingerId = fingerId, .position = event.position});
    return;
  }
}

}  // namespace ostrel
