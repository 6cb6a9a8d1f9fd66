/*
 * Mixes the channels block by block and keeps the account of how much of each sound has been
 * heard. `Start` fills a free channel and publishes it through `_state`, `Render` adds up the
 * channels and limits the sum, and `Collect` takes back those that were released. `_origin` and
 * `_mixed` carry the progress to the main thread, where `Played` and `HasEnded` compare them with
 * the frame being heard.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace ostrel {
namespace {

constexpr float kCeiling = 0.98f;
// The limiter recovers in about a tenth of a second.
constexpr float kLimiterRelease = 1.0f / (0.1f * kSampleRate);

}  // namespace

std::optional<FrameCount> MixerChannel::Played(FrameCount heard) const {
  // Loaded first, so that the origin is at least as new as the count. With origin 1056 and 456
  // frames mixed, a heard frame of 1400 gives 344, and one past 1512 still gives 456.
  const FrameCount mixed = _mixed.load(std::memory_order_acquire);
  const FrameCount played = std::min(heard - _origin.load(std::memory_order_relaxed), mixed);
  if (played <= 0) return std::nullopt;
  return played;
}

bool MixerChannel::HasEnded(FrameCount heard) const {
  return _isDrained.load(std::memory_order_acquire) && heard - _origin >= _mixed;
}

void MixerChannel::Mix(std::span<float> block, std::span<float> scratch, FrameCount blockStart) {
  const State state = _state.load(std::memory_order_acquire);
  if (state != State::Active && state != State::Releasing) return;

  if (!_isDrained.load(std::memory_order_relaxed)) {
    const std::size_t blockFrames = block.size() / kOutputChannels;
    const FrameCount mixed = _mixed.load(std::memory_order_relaxed);
    const bool isHalted = state == State::Releasing || _isPaused.load(std::memory_order_relaxed);
    // A halted sound is read for one more block to fade to zero. After that, or if none of it has
    // been mixed yet, the feed stays where it is.
    const bool isSilent = isHalted && (_gain == 0 || mixed == 0);
    const std::size_t frames = isSilent ? 0 : _feed->Read(scratch.first(block.size()));

    const float target = isHalted ? 0 : _wantedGain.load(std::memory_order_relaxed);
    const float step = (target - _gain) / static_cast<float>(blockFrames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
      const float gain = _gain + step * static_cast<float>(frame + 1);
      block[2 * frame] += scratch[2 * frame] * gain;
      block[2 * frame + 1] += scratch[2 * frame + 1] * gain;
    }
    _gain = target;

    // A block that the feed did not fill moves the rest of it later; its last block does not.
    const bool isDrained = _feed->HasEnded();
    const auto gap = static_cast<FrameCount>(isDrained ? 0 : blockFrames - frames);
    // At block start 1256 with 256 frames mixed, a feed that gives 200 of 256 leaves a gap of 56,
    // so the origin becomes 1256 + 56 - 256 = 1056.
    _origin.store(blockStart + gap - mixed, std::memory_order_relaxed);
    _mixed.store(mixed + static_cast<FrameCount>(frames), std::memory_order_release);
    // Stored last: whoever sees it set also sees the final origin and count, which later blocks
    // leave alone.
    _isDrained.store(isDrained, std::memory_order_release);
  }
  if (state == State::Releasing) _state.store(State::Released, std::memory_order_release);
}

MixerChannel* Mixer::Start(std::shared_ptr<SampleFeed> feed, float gain, bool isPaused) {
  const auto channel = std::ranges::find_if(_channels, [](const MixerChannel& candidate) {
    return candidate._state == MixerChannel::State::Free;
  });
  if (channel == _channels.end()) return nullptr;

  channel->_feed = std::move(feed);
  channel->_gain = gain;
  channel->_wantedGain = gain;
  channel->_isPaused = isPaused;
  channel->_origin = 0;
  channel->_mixed = 0;
  channel->_isDrained = false;
  // Publishes the fields above to the device's thread, which ignores the channel until then.
  channel->_state.store(MixerChannel::State::Active, std::memory_order_release);
  return &*channel;
}

void Mixer::Collect() {
  for (MixerChannel& channel : _channels) {
    if (channel._state.load(std::memory_order_acquire) != MixerChannel::State::Released) continue;
    // Dropping the feed here keeps its destruction out of the device's callback.
    channel._feed.reset();
    channel._state.store(MixerChannel::State::Free, std::memory_order_relaxed);
  }
}

void Mixer::Render(std::span<float> stereo) {
  std::ranges::fill(stereo, 0.0f);
  while (!stereo.empty()) {
    // A block must fit `_scratch`, so 600 frames are mixed as 256, 256 and 88.
    const std::span<float> block = stereo.first(std::min(stereo.size(), _scratch.size()));
    for (MixerChannel& channel : _channels) channel.Mix(block, _scratch, _rendered);
    Limit(block);
    _rendered += std::ssize(block) / kOutputChannels;
    stereo = stereo.subspan(block.size());
  }
}

// It does not look ahead, which would delay every tap sound.
void Mixer::Limit(std::span<float> block) {
  for (std::size_t i = 0; i < block.size(); i += kOutputChannels) {
    const float peak = std::max(std::abs(block[i]), std::abs(block[i + 1]));
    _limiterGain += (1 - _limiterGain) * kLimiterRelease;
    // Follows the recovery step, so that the ceiling has the last word. A peak of 1.96 sets the
    // gain to 0.98 / 1.96 = 0.5 at once.
    if (peak * _limiterGain > kCeiling) _limiterGain = kCeiling / peak;
    block[i] *= _limiterGain;
    block[i + 1] *= _limiterGain;
  }
}

}  // namespace ostrel
