// The small building blocks of the synthesiser.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/audio/audio_format.h"

namespace ostrel::content {

inline constexpr float kFrameSeconds = 1.0f / kSampleRate;
inline constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
inline constexpr int kOctave = 12;

// Interleaved stereo.
using Samples = std::vector<float>;

inline FrameCount FramesOf(const Samples& samples) {
  return std::ssize(samples) / kOutputChannels;
}

inline float FromDecibels(float decibels) {
  return std::pow(10.0f, decibels / 20);
}

// Pitches count semitones; 60 is middle C and 69 the A of 440 Hz.
inline float PitchToHertz(float pitch) {
  return 440 * std::exp2((pitch - 69) / kOctave);
}

// White noise that is the same in every build.
class Noise {
 public:
  explicit Noise(std::uint32_t seed = 1) : _state(seed) {}

  float Next() {
    _state = _state * 1664525u + 1013904223u;
    return static_cast<float>(static_cast<std::int32_t>(_state)) * 0x1p-31f;
  }

 private:
  std::uint32_t _state;
};

// A state-variable filter of 12 dB an octave, which stays stable while it is swept.
class Filter {
 public:
  struct Output {
    float low;
    // With a gain of 1 at the tuned frequency.
    float band;
    float high;
  };

  void Tune(float hertz, float resonance) {
    constexpr float kHighest = 0.45f * kSampleRate;
    _g = std::tan(kTwoPi / 2 * std::min(hertz, kHighest) * kFrameSeconds);
    _damping = 1 / resonance;
    _scale = 1 / (1 + _g * (_g + _damping));
  }

  Output Process(float input) {
    // The tiny offset keeps a fading state out of the slow subnormal range.
    const float high = (input + 1e-18f - (_damping + _g) * _band - _low) * _scale;
    const float band = _g * high + _band;
    const float low = _g * band + _low;
    _band = _g * high + band;
    _low = _g * band + low;
    return {low, band * _damping, high};
  }

 private:
  float _g = 0;
  float _damping = 1;
  float _scale = 1;
  float _band = 0;
  float _low = 0;
};

// A sawtooth at `phase` (0 to 1) that advances by `step` a frame. Its edge is rounded, as a sharp
// one would alias.
inline float Sawtooth(float phase, float step) {
  const float raw = 2 * phase - 1;
  if (phase < step) return raw + (1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return raw - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return raw;
}

inline float WrapPhase(float phase) {
  return phase - static_cast<float>(static_cast<int>(phase));
}

}  // namespace ostrel::content
