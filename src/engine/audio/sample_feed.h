// Where the mixer gets the samples of one sound.
#pragma once

#include <cstddef>
#include <span>

namespace ostrel {

// Both calls are made in the device's callback, so neither may lock, allocate or decode.
class SampleFeed {
 public:
  virtual ~SampleFeed() = default;

  // Fills the start of `stereo` and returns the number of frames. Fewer than fit mean that the
  // sound has ended or that its decoder has fallen behind.
  virtual std::size_t Read(std::span<float> stereo) = 0;
  virtual bool HasEnded() const = 0;
};

}  // namespace ostrel
