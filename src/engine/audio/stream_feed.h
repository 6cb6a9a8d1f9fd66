// Feeds the mixer a long clip through a ring of samples that another thread keeps filled.
#pragma once

#include <atomic>
#include <vector>

#include "engine/audio/clip_decoder.h"
#include "engine/audio/sample_feed.h"

namespace ostrel {

class StreamFeed final : public SampleFeed {
 public:
  // Decodes the first moments at once, so that the sound can start with the next block.
  explicit StreamFeed(ClipRange range);

  // Decodes until the ring is full. For one thread at a time.
  void Refill() { Fill(kRingFrames); }

  std::size_t Read(std::span<float> stereo) override;
  bool HasEnded() const override { return _isDecoded && _read == _written; }

 private:
  static constexpr std::size_t kRingFrames = kSampleRate / 2;

  void Fill(std::size_t aheadFrames);

  ClipDecoder _decoder;
  std::vector<float> _ring;
  // Frames since the start; their place in the ring is the remainder.
  std::atomic<std::size_t> _written = 0;
  std::atomic<std::size_t> _read = 0;
  std::atomic<bool> _isDecoded = false;
};

}  // namespace ostrel
