/*
 * Keeps the game's clocks. Scaled and unscaled time stand still within a frame and move when
 * AdvanceTime adds its length; the remaining clock reads the machine's steady clock, or unscaled
 * time when virtual. Deadlines compare against these, so ResetTime, which starts them from zero,
 * has to come before any deadline is made.
 */
#include "engine/core/time.h"

#include <atomic>

namespace ostrel {
namespace {

using std::chrono::milliseconds;

// Sums of frame durations are a hair off the round numbers that they are compared with.
constexpr double kTolerance = 1e-6;

struct FrameClock {
  double scaled = 0;
  double unscaled = 0;
  float scaledDelta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  int targetFrameRate = 60;
  std::int64_t frameCount = 0;
  std::chrono::steady_clock::time_point start;
};

FrameClock frames;

// The wall clock is the sum of these and, unless virtual, of the machine's.
std::atomic<bool> isVirtualClock = false;
std::atomic<milliseconds> wallOffset = milliseconds(0);
std::atomic<milliseconds> virtualElapsed = milliseconds(0);

Time::WallTime MachineTime() {
  return std::chrono::floor<milliseconds>(std::chrono::system_clock::now());
}

}  // namespace

double Time::Now(Clock clock) {
  if (clock == Clock::Scaled) return frames.scaled;
  if (clock == Clock::Unscaled || IsVirtual()) return frames.unscaled;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - frames.start).count();
}

float Time::Delta(Clock clock) {
  return clock == Clock::Scaled ? frames.scaledDelta : frames.unscaledDelta;
}

std::int64_t Time::FrameCount() {
  return frames.frameCount;
}

float Time::Scale() {
  return frames.scale;
}

void Time::SetScale(float scale) {
  frames.scale = scale;
}

int Time::TargetFrameRate() {
  return frames.targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
  frames.targetFrameRate = framesPerSecond;
}

Time::WallTime Time::UtcNow() {
  return (IsVirtual() ? WallTime(virtualElapsed.load()) : MachineTime()) + wallOffset.load();
}

void Time::SkipWallClock(milliseconds span) {
  // Moves only UtcNow; Now and the deadlines do not notice.
  wallOffset = wallOffset.load() + span;
}

bool Time::IsVirtual() {
  return isVirtualClock;
}

Deadline::Deadline(double seconds, Clock clock)
    : _time(Time::Now(clock) + seconds), _frame(Time::FrameCount()), _clock(clock) {}

bool Deadline::HasPassed() const {
  // The frame test keeps a deadline of zero seconds from passing in the frame that made it.
  return Time::FrameCount() > _frame && Time::Now(_clock) >= _time - kTolerance;
}

void Deadline::Repeat(double period) {
  _frame = Time::FrameCount();
  // Counts from the due time, not from now, to keep the beat: due at 1.0 with a period of 0.5 and
  // seen at 1.1, it is next due at 1.5. Seen at 1.7, it has missed 1.5 as well, so it starts over
  // from now, at 2.2.
  _time += period;
  if (_time <= Time::Now(_clock)) _time = Time::Now(_clock) + period;
}

void detail::ResetTime(bool isVirtual, std::optional<std::chrono::sys_seconds> startTime) {
  frames = {.start = std::chrono::steady_clock::now()};
  isVirtualClock = isVirtual;
  virtualElapsed = milliseconds(0);
  const Time::WallTime start = startTime ? Time::WallTime(*startTime) : MachineTime();
  // Virtual elapsed time starts at zero, so the offset carries the whole start time. On the
  // machine's clock, `startTime` has no effect.
  wallOffset = isVirtual ? start.time_since_epoch() : milliseconds(0);
}

void detail::AdvanceTime(double seconds) {
  ++frames.frameCount;
  frames.unscaled += seconds;
  frames.scaled += seconds * frames.scale;
  frames.unscaledDelta = static_cast<float>(seconds);
  frames.scaledDelta = static_cast<float>(seconds * frames.scale);
  // Rounds the total, not each frame: sixty frames of 1/60 s give 1000 ms, where rounding each to
  // 17 would give 1020.
  virtualElapsed = std::chrono::round<milliseconds>(std::chrono::duration<double>(frames.unscaled));
}

}  // namespace ostrel
