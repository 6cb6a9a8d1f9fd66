// Adds the sounding feeds into the device's buffer, without locks or allocation.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <span>

#include "engine/audio/audio_format.h"
#include "engine/audio/sample_feed.h"

namespace ostrel {

// One sound in the mixer. The main thread steers it and the device's thread plays it.
class MixerChannel {
 public:
  // Changes of gain, pauses and stops are ramped over one block, so that they do not click.
  void SetGain(float gain) { _wantedGain.store(gain, std::memory_order_relaxed); }
  void SetPaused(bool isPaused) { _isPaused.store(isPaused, std::memory_order_relaxed); }
  // Stops the sound and gives the channel back. It must not be used afterwards.
  void Release() { _state.store(State::Releasing, std::memory_order_release); }

  // How many of the feed's frames have been heard when the output's frame `heard` is; none until
  // the first one has.
  std::optional<FrameCount> Played(FrameCount heard) const;
  // Whether the feed has ended and its last frame has been heard.
  bool HasEnded(FrameCount heard) const;

 private:
  friend class Mixer;

  // The main thread makes a channel Active and Releasing, the device's thread makes it Released,
  // and only then may the main thread touch its feed again.
  enum class State { Free, Active, Releasing, Released };

  void Mix(std::span<float> block, std::span<float> scratch, FrameCount blockStart);

  std::atomic<State> _state = State::Free;
  std::shared_ptr<SampleFeed> _feed;
  std::atomic<float> _wantedGain = 0;
  std::atomic<bool> _isPaused = false;
  float _gain = 0;

  // The output frame at which the feed would have begun had it never paused or starved.
  std::atomic<FrameCount> _origin = 0;
  std::atomic<FrameCount> _mixed = 0;
  std::atomic<bool> _isDrained = false;
};

class Mixer {
 public:
  static constexpr int kBlockFrames = 256;
  // As many feeds as can be alive at once, counting those of released channels not yet collected.
  static constexpr int kChannelCount = 96;

  // On the main thread. The feed sounds from the next block on; null when every channel is taken.
  MixerChannel* Start(std::shared_ptr<SampleFeed> feed, float gain, bool isPaused);
  // On the main thread: frees the feeds of released channels.
  void Collect();

  // On the device's thread.
  void Render(std::span<float> stereo);
  FrameCount Rendered() const { return _rendered; }

 private:
  void Limit(std::span<float> block);

  std::array<MixerChannel, kChannelCount> _channels;
  std::array<float, kBlockFrames * kOutputChannels> _scratch{};
  FrameCount _rendered = 0;
  float _limiterGain = 1;
};

}  // namespace ostrel
