/*
 * Simulates ten seconds on displays of several refresh rates, without sleeping: each presented
 * time goes to the pacer, and the time it returns starts the next frame.
 */
#include "engine/os/frame_pacer.h"

#include <cmath>

#include <gmock/gmock.h>

namespace ostrel {
namespace {

TEST(FramePacer, HoldsSixtyFramesOnEveryDisplay) {
  using Seconds = std::chrono::duration<double>;
  const struct {
    int refreshRate;
    bool reallyWaits;
  } displays[] = {{60, true}, {60, false}, {120, true}, {144, true}, {75, true}, {0, false}};
  for (const auto& [refreshRate, reallyWaits] : displays) {
    const double rate = static_cast<double>(refreshRate) / RefreshesPerFrame(refreshRate);
    FramePacer pacer;
    double now = 1;
    int frames = 0;
    for (; now < 11; ++frames) {
      now += 0.002;
      // At rate 60, 1.002 rounds up to 61/60. A rate of 0 would divide by zero here, so that case
      // does not wait.
      if (reallyWaits) now = std::ceil(now * rate) / rate;
      const FramePacer::Clock::time_point presented(
          std::chrono::round<std::chrono::nanoseconds>(Seconds(now)));
      now = Seconds(pacer.NextFrame(presented, rate).time_since_epoch()).count();
    }
    // Ten seconds at 60 make 600 frames.
    EXPECT_GE(frames, 599) << refreshRate;
    EXPECT_LE(frames, 622) << refreshRate;
  }
}

}  // namespace
}  // namespace ostrel
