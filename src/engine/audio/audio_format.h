// The one format in which all sound is stored and mixed.
#pragma once

#include <cstdint>

namespace ostrel {

// A frame is one sample of every channel.
using FrameCount = std::int64_t;

inline constexpr int kSampleRate = 48000;
inline constexpr int kFramesPerMillisecond = kSampleRate / 1000;
// The mixer's output is interleaved stereo.
inline constexpr int kOutputChannels = 2;

constexpr double FramesToSeconds(FrameCount frames) {
  return static_cast<double>(frames) / kSampleRate;
}

// Rounds to the nearest frame.
constexpr FrameCount SecondsToFrames(double seconds) {
  return static_cast<FrameCount>(seconds * kSampleRate + (seconds < 0 ? -0.5 : 0.5));
}

}  // namespace ostrel
