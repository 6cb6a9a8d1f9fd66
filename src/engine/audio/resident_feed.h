// Feeds the mixer a short clip that has been decoded whole.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/clip_decoder.h"
#include "engine/audio/sample_feed.h"

namespace ostrel {

// A feed owns only its position, so several can play the same decoded samples at once.
class ResidentFeed final : public SampleFeed {
 public:
  using Samples = std::shared_ptr<const std::vector<float>>;

  static Samples DecodeWhole(AssetPtr<AudioClip> clip);

  ResidentFeed(ClipRange range, Samples samples)
      : _range(std::move(range)), _samples(std::move(samples)), _position(_range.start) {}

  std::size_t Read(std::span<float> stereo) override;
  bool HasEnded() const override { return !_range.loop && _position >= _range.End(); }

 private:
  ClipRange _range;
  Samples _samples;
  // In frames from the start of the clip, not of the range, as it indexes the samples directly. A
  // looping feed may rest at its end until the next read wraps it.
  FrameCount _position;
};

}  // namespace ostrel
