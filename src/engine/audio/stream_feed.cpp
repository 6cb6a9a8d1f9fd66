/*
 * Passes decoded frames between two threads through a ring, without a lock. `Fill` alone advances
 * `_written` and `Read` alone advances `_read`, so their difference is what waits to be played.
 */
#include "engine/audio/stream_feed.h"

#include <algorithm>

namespace ostrel {
namespace {

constexpr std::size_t kHeadStartFrames = 100 * kFramesPerMillisecond;

}  // namespace

StreamFeed::StreamFeed(ClipRange range)
    : _decoder(std::move(range)), _ring(kRingFrames * kOutputChannels) {
  Fill(kHeadStartFrames);
}

void StreamFeed::Fill(std::size_t aheadFrames) {
  while (!_isDecoded && _written - _read < aheadFrames) {
    const std::size_t place = _written % kRingFrames;
    const std::size_t room = std::min({aheadFrames - (_written - _read), kRingFrames - place,
                                       std::size_t{AudioClip::kPacketFrames}});
    const std::size_t frames =
        _decoder.Read(std::span(_ring).subspan(place * kOutputChannels, room * kOutputChannels));
    // The count moves only once the samples are in place, and `_isDecoded` follows it, so that
    // `HasEnded` does not report the end while frames still wait.
    _written += frames;
    _isDecoded = frames < room;
  }
}

std::size_t StreamFeed::Read(std::span<float> stereo) {
  const std::size_t frames = std::min(stereo.size() / kOutputChannels, _written - _read);
  const std::size_t place = _read % kRingFrames;
  // With 100 frames left before the ring's end, a read of 256 takes those and then 156 from its
  // beginning.
  const std::size_t beforeWrap = std::min(frames, kRingFrames - place);
  const auto rest =
      std::copy_n(&_ring[place * kOutputChannels], beforeWrap * kOutputChannels, stereo.begin());
  std::copy_n(_ring.begin(), (frames - beforeWrap) * kOutputChannels, rest);
  _read += frames;
  return frames;
}

}  // namespace ostrel
