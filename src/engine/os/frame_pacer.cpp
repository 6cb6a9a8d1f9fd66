#include "engine/os/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

int RefreshesPerFrame(int refreshRate) {
  // A display of 119.88 Hz reports 119.
  return std::max((refreshRate + 1) / kFramesPerSecond, 1);
}

FramePacer::Clock::time_point FramePacer::NextFrame(Clock::time_point now, double displayRate) {
  // A display near our rate sets the pace, and we stay a little ahead so as never to miss it. Some
  // drivers only claim to wait, so the limit still holds.
  constexpr double kNear = 2;
  const bool displayPaces = std::abs(displayRate - kFramesPerSecond) < kNear;
  const std::chrono::duration<double> period(1 / (kFramesPerSecond + (displayPaces ? kNear : 0)));
  // Late frames are not made up for.
  _due = std::max(_due + std::chrono::duration_cast<Clock::duration>(period), now);
  return _due;
}

}  // namespace ostrel
