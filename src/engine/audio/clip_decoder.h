// Decodes an AudioClip to stereo samples, from any frame on and round its loop.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "engine/audio/audio_clip.h"

namespace ostrel {

class Codec;

// A stretch of a clip to play: from `start` to its end, or round `loop` for ever.
struct ClipRange {
  AssetPtr<AudioClip> clip;
  FrameCount start = 0;
  std::optional<AudioLoop> loop;

  FrameCount End() const { return loop ? loop->end : clip->Frames(); }
};

class ClipDecoder {
 public:
  explicit ClipDecoder(ClipRange range);
  ~ClipDecoder();

  // Returns the number of frames written; fewer than fit only at the end. A packet that cannot be
  // decoded is silent, which keeps the rest in time.
  std::size_t Read(std::span<float> stereo);

 private:
  void MoveToPacket(FrameCount index);
  void DecodePacket(FrameCount index);

  ClipRange _range;
  std::unique_ptr<Codec> _codec;
  FrameCount _position;
  // The packet that `_samples` holds.
  FrameCount _packet = -1;
  std::array<float, AudioClip::kPacketFrames * kOutputChannels> _samples{};
};

}  // namespace ostrel
