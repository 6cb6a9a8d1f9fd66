// The output that really sounds: it decodes clips, mixes them for a device and follows its clock.
#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/device_clock.h"
#include "engine/audio/mixer.h"
#include "engine/audio/resident_feed.h"

namespace ostrel {

class StreamFeed;

// It has no threads of its own: whoever owns the device calls `Render` and `RefillStreams`.
class MixedOutput : public AudioOutput {
 public:
  explicit MixedOutput(FrameCount latency);
  std::size_t VoiceSize() const override;
  // A short clip is kept decoded; a long one is streamed and needs nothing ahead.
  bool WantsDecoded(const AssetPtr<AudioClip>& clip) const override;
  void KeepDecoded(const AssetPtr<AudioClip>& clip, ResidentFeed::Samples samples) override;

  std::unique_ptr<OutputVoice> Start(const ClipRange& range, float gain, bool isPaused) override;
  void Update(double now) override;

  // The device's callback. `now` is on the same clock as that of `Update`.
  void Render(std::span<float> stereo, double now);
  // Decodes ahead for the long clips. To be called every few milliseconds, on any one thread.
  void RefillStreams();

 private:
  std::shared_ptr<SampleFeed> MakeFeed(const ClipRange& range);
  ResidentFeed::Samples SamplesOf(const AssetPtr<AudioClip>& clip);

  Mixer _mixer;
  DeviceClock _clock;
  std::optional<FrameCount> _heard;

  // The short clips that played or were decoded ahead last are kept decoded.
  struct Decoded {
    AssetPtr<AudioClip> clip;
    ResidentFeed::Samples samples;
  };
  std::vector<Decoded> _decoded;

  std::mutex _streamsMutex;
  std::vector<std::weak_ptr<StreamFeed>> _streams;
};

}  // namespace ostrel
