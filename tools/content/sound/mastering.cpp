/*
 * Measures finished samples and scales them in place. The two level functions find a mean square,
 * over the loudest window or the whole, and apply one gain to everything, which can push single
 * peaks above full scale. Limit then brings those under the ceiling, so it belongs after them.
 */
#include "tools/content/sound/mastering.h"

#include <span>

namespace ostrel::content {
namespace {

constexpr std::size_t kMomentSamples = 50 * kFramesPerMillisecond * kOutputChannels;
constexpr float kCeiling = 0.8f;
// About 60 dB below full scale.
constexpr float kSilence = 0.001f;

constexpr std::size_t kLimiterBlock = 2 * kFramesPerMillisecond * kOutputChannels;
// Per block: the gain recovers in about 80 ms.
constexpr float kLimiterRelease = 0.025f;

// Clamps to the samples there are, so a part past the end is short or empty and callers need no
// checks of their own.
std::span<const float> Part(const Samples& samples, std::size_t first, std::size_t size) {
  first = std::min(first, samples.size());
  return std::span(samples).subspan(first, std::min(size, samples.size() - first));
}

double Energy(std::span<const float> samples) {
  double sum = 0;
  for (const float sample : samples) sum += sample * sample;
  return sum;
}

void ScaleToLevel(Samples& samples, double meanSquare, float level) {
  // Silence has no level to scale from, and the gain would divide by 0.
  if (meanSquare == 0) return;
  const auto gain = static_cast<float>(FromDecibels(level) / std::sqrt(meanSquare));
  for (float& sample : samples) sample *= gain;
}

float AllowedGain(std::span<const float> samples) {
  // Starting at the ceiling keeps the gain at 1 or below, also for an empty part. A peak of 1.6
  // gives 0.5.
  float peak = kCeiling;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return kCeiling / peak;
}

}  // namespace

void SetLoudestMoment(Samples& samples, float level) {
  double loudest = 0;
  // The windows overlap by half, so a loud moment across the border of two is still caught.
  for (std::size_t first = 0; first < samples.size(); first += kMomentSamples / 2) {
    loudest = std::max(loudest, Energy(Part(samples, first, kMomentSamples)));
  }
  // Divides by a full window even when the sound is shorter, so a click of 10 ms counts as 10 ms
  // of sound and 40 ms of silence.
  ScaleToLevel(samples, loudest / kMomentSamples, level);
}

void SetAverageLevel(Samples& samples, float level) {
  ScaleToLevel(samples, Energy(samples) / static_cast<double>(samples.size()), level);
}

// The gain slides across each block to a value that suits the next block too, so it is already
// down when a peak comes.
void Limit(Samples& samples) {
  float allowed = AllowedGain(Part(samples, 0, kLimiterBlock));
  float gain = allowed;
  for (std::size_t first = 0; first < samples.size(); first += kLimiterBlock) {
    const float next = AllowedGain(Part(samples, first + kLimiterBlock, kLimiterBlock));
    // The lowest of what this block allows, what the next allows, and a slow recovery: from 0.5
    // the gain can climb to 0.5125 at most.
    const float target = std::min({allowed, next, std::lerp(gain, 1.0f, kLimiterRelease)});
    const std::size_t count = std::min(kLimiterBlock, samples.size() - first);
    for (std::size_t i = 0; i < count; ++i) {
      samples[first + i] *= gain + (target - gain) * static_cast<float>(i) / kLimiterBlock;
    }
    gain = target;
    allowed = next;
  }
}

void TrimSilence(Samples& samples) {
  std::size_t size = samples.size();
  // Goes back by whole frames, so left and right stay paired, and keeps at least one.
  while (size > kOutputChannels &&
         std::max(std::abs(samples[size - 1]), std::abs(samples[size - 2])) < kSilence) {
    size -= kOutputChannels;
  }
  samples.resize(size);
}

}  // namespace ostrel::content
