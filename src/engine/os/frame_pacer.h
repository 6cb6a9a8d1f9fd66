// Holds the game to 60 frames a second where waiting for the display does not.
#pragma once

#include <chrono>

namespace ostrel {

inline constexpr int kFramesPerSecond = 60;

// How many refreshes of a display each frame stays for: as many as keep the rate at 60 or above.
int RefreshesPerFrame(int refreshRate);

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // When the next frame should begin, given that the last one was presented at `now`.
  // `displayRate` is the rate that the display claims to hold the game to, or 0.
  Clock::time_point NextFrame(Clock::time_point now, double displayRate);

 private:
  Clock::time_point _due;
};

}  // namespace ostrel
