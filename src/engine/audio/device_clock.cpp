#include "engine/audio/device_clock.h"

#include <algorithm>
#include <cmath>

namespace ostrel {
namespace {

// Long enough to hold a punctual callback, short enough that drift within it does not matter.
constexpr double kWindowSeconds = 0.25;
constexpr double kSmoothingSeconds = 0.15;
// A larger change is no jitter: the device has just started or has stalled.
constexpr double kJumpSeconds = 0.02;

}  // namespace

void DeviceClock::OnCallback(double now, FrameCount rendered) {
  if (now >= _windowEnd) {
    const bool hasStalled = now >= _windowEnd + kWindowSeconds;
    _previousWindowLead = hasStalled ? kUnknown : _windowLead;
    _windowLead = kUnknown;
    _windowEnd = now + kWindowSeconds;
  }
  _windowLead = std::max(_windowLead, FramesToSeconds(rendered) - now);
  _lead.store(std::max(_windowLead, _previousWindowLead), std::memory_order_relaxed);
}

std::optional<FrameCount> DeviceClock::Advance(double now) {
  const double lead = _lead.load(std::memory_order_relaxed);
  if (lead == kUnknown) return std::nullopt;

  if (std::abs(lead - _smoothedLead) > kJumpSeconds) {
    _smoothedLead = lead;
  } else {
    const double share = 1 - std::exp((_advancedAt - now) / kSmoothingSeconds);
    _smoothedLead += (lead - _smoothedLead) * share;
  }
  _advancedAt = now;
  _heard = std::max(_heard, SecondsToFrames(now + _smoothedLead) - _latency);
  return _heard;
}

}  // namespace ostrel
