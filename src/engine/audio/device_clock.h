// Turns the sound device's irregular callbacks into a smooth estimate of the frame being heard.
#pragma once

#include <atomic>
#include <limits>
#include <optional>

#include "engine/audio/audio_format.h"

namespace ostrel {

// Each callback shows the device's lead: how far its own time is ahead of the system's. A callback
// can come late but never early, so the largest recent lead is the true one. Forgetting old
// callbacks lets the estimate follow a device that drifts or stalls.
class DeviceClock {
 public:
  // `latency` is the time from a callback until its first frame is heard.
  explicit DeviceClock(FrameCount latency) : _latency(latency) {}

  // On the device's thread: `rendered` frames had been handed over before the callback at `now`.
  void OnCallback(double now, FrameCount rendered);

  // On the main thread: the output frame heard at `now`, or none before the first callback. It
  // never runs backward.
  std::optional<FrameCount> Advance(double now);

 private:
  static constexpr double kUnknown = -std::numeric_limits<double>::infinity();

  const FrameCount _latency;
  std::atomic<double> _lead = kUnknown;

  // The device's thread only.
  double _windowEnd = kUnknown;
  double _windowLead = kUnknown;
  double _previousWindowLead = kUnknown;

  // The main thread only.
  double _smoothedLead = kUnknown;
  double _advancedAt = 0;
  FrameCount _heard = std::numeric_limits<FrameCount>::min();
};

}  // namespace ostrel
