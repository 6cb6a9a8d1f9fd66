// Turns touch events, which come at any time, into a list that stays the same for a whole frame.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/touch.h"

namespace ostrel {

class TouchTracker {
 public:
  TouchTracker();

  void Push(const TouchEvent& event) { _pending.push_back(event); }
  // Cancels every touch, also those that no frame has listed yet.
  void CancelAll();

  void BeginFrame();
  // In the order in which the fingers went down.
  std::span<const Touch> Touches() const { return _touches; }

 private:
  Touch* Find(std::int64_t source);
  // False when the event has to wait for the next frame.
  bool Apply(const TouchEvent& event);
  void Begin(const TouchEvent& event);

  // Both keep their room, so that no touch takes from the heap, not even the first.
  std::vector<TouchEvent> _pending;
  std::vector<Touch> _touches;
  std::array<std::int64_t, kMaxFingers> _sourceOfFinger{};
};

}  // namespace ostrel
