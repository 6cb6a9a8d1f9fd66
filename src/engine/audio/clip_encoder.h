// Writes the file of an AudioClip. The same samples always give the same bytes.
#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/bytes.h"

namespace ostrel {

struct Recording {
  // Interleaved, -1 to 1, at kSampleRate.
  std::vector<float> samples;
  int channels = kOutputChannels;
  std::optional<AudioLoop> loop;

  FrameCount Frames() const { return std::ssize(samples) / channels; }
};

Bytes EncodeClip(const Recording& recording);

}  // namespace ostrel
