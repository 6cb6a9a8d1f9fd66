// The engine's clocks. Nothing else asks the machine for the time.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace ostrel {

enum class Clock {
  Scaled,    // frame time, times Time::Scale
  Unscaled,  // frame time
  Real,      // also moves within a frame, except on the virtual clock
};

namespace Time {

using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

// Seconds since the engine started.
double Now(Clock clock = Clock::Scaled);
// Seconds from the last frame to this one.
float Delta(Clock clock = Clock::Scaled);
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Universal time. Any thread may ask, with or without an engine.
WallTime UtcNow();
// Moves the wall clock on and leaves the other clocks alone.
void SkipWallClock(std::chrono::milliseconds span);

bool IsVirtual();

}  // namespace Time

// A moment some seconds from now, and never in the frame in which it was set.
class Deadline {
 public:
  explicit Deadline(double seconds, Clock clock = Clock::Scaled);

  bool HasPassed() const;
  // Moves on by one `period`, or to one period from now when whole periods have been missed.
  void Repeat(double period);

 private:
  double _time;
  std::int64_t _frame;
  Clock _clock;
};

namespace detail {

void ResetTime(bool isVirtual, std::optional<std::chrono::sys_seconds> startTime);
void AdvanceTime(double seconds);

}  // namespace detail
}  // namespace ostrel
