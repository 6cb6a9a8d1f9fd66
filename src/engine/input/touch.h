// One finger on the screen, as a frame sees it.
#pragma once

#include "engine/core/math.h"

namespace ostrel {

inline constexpr int kMaxFingers = 12;

// A touch is listed as `Began` for one frame and as `Ended` for a later one.
enum class TouchPhase { Began, Held, Ended };

struct Touch {
  // The lowest id below `kMaxFingers` that was free when the finger went down.
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  // Screen pixels, y up.
  Vec2 position{};
  // How far the finger moved since the last frame.
  Vec2 delta{};
  // The touch ended without the player lifting the finger, so it is no click.
  bool isCancelled = false;
};

}  // namespace ostrel
