/*
 * Decodes a clip into one shared buffer and copies a feed's range out of it, going round the loop
 * as often as a block needs.
 */
#include "engine/audio/resident_feed.h"

#include <algorithm>

namespace ostrel {

ResidentFeed::Samples ResidentFeed::DecodeWhole(AssetPtr<AudioClip> clip) {
  auto samples = std::make_shared<std::vector<float>>(clip->Frames() * kOutputChannels);
  ClipDecoder({.clip = std::move(clip)}).Read(*samples);
  return samples;
}

std::size_t ResidentFeed::Read(std::span<float> stereo) {
  const FrameCount wanted = std::ssize(stereo) / kOutputChannels;
  FrameCount written = 0;
  while (written < wanted && !HasEnded()) {
    _position = WrapIntoLoop(_position, _range.loop);
    // With the end at 1000 and the position at 900, a request for 256 frames first copies 100. A
    // loop then goes on, while an unlooped sound returns 100.
    const FrameCount count = std::min(wanted - written, _range.End() - _position);
    std::copy_n(&(*_samples)[_position * kOutputChannels], count * kOutputChannels,
                &stereo[written * kOutputChannels]);
    written += count;
    _position += count;
  }
  return written;
}

}  // namespace ostrel
