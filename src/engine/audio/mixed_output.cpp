#include "engine/audio/mixed_output.h"

#include <algorithm>

#include "engine/audio/stream_feed.h"
#include "engine/core/block_pool.h"

namespace ostrel {
namespace {

// Longer clips are streamed, as decoding them whole would hold up a frame.
constexpr FrameCount kMaxResidentFrames = kSampleRate;
// Enough for all the short sounds of a live, its taps and its members' voices among them.
constexpr std::size_t kMaxDecodedClips = 48;

class MixedVoice final : public OutputVoice {
 public:
  MixedVoice(MixerChannel& channel, const std::optional<FrameCount>& heard)
      : _channel(channel), _heard(heard) {}
  ~MixedVoice() override { _channel.Release(); }

  void SetGain(float gain) override { _channel.SetGain(gain); }
  void SetPaused(bool isPaused) override { _channel.SetPaused(isPaused); }
  std::optional<FrameCount> Played() const override {
    return _heard ? _channel.Played(*_heard) : std::nullopt;
  }
  bool HasEnded() const override { return _heard && _channel.HasEnded(*_heard); }

 private:
  MixerChannel& _channel;
  const std::optional<FrameCount>& _heard;
};

// Every short sound makes one, so it comes from the pool. Its last owner is the mixer's channel,
// which drops it on the main thread.
std::shared_ptr<SampleFeed> MakeResidentFeed(ClipRange range, ResidentFeed::Samples samples) {
  return std::allocate_shared<ResidentFeed>(PoolAllocator<ResidentFeed>(), std::move(range),
                                            std::move(samples));
}

}  // namespace

// The pool keeps a block for a feed in every channel, so that the sound that first joins the most
// of them takes nothing from the heap.
MixedOutput::MixedOutput(FrameCount latency) : _clock(latency) {
  _decoded.reserve(kMaxDecodedClips);
  std::vector<std::shared_ptr<SampleFeed>> room;
  room.reserve(Mixer::kChannelCount);
  for (int i = 0; i < Mixer::kChannelCount; ++i) room.push_back(MakeResidentFeed({}, nullptr));
}

std::unique_ptr<OutputVoice> MixedOutput::Start(const ClipRange& range, float gain, bool isPaused) {
  MixerChannel* channel = _mixer.Start(MakeFeed(range), gain, isPaused);
  return channel ? std::make_unique<MixedVoice>(*channel, _heard) : nullptr;
}

std::size_t MixedOutput::VoiceSize() const {
  return sizeof(MixedVoice);
}

bool MixedOutput::WantsDecoded(const AssetPtr<AudioClip>& clip) const {
  return clip->Frames() <= kMaxResidentFrames &&
         std::ranges::find(_decoded, clip, &Decoded::clip) == _decoded.end();
}

void MixedOutput::KeepDecoded(const AssetPtr<AudioClip>& clip, ResidentFeed::Samples samples) {
  if (!WantsDecoded(clip)) return;
  if (_decoded.size() == kMaxDecodedClips) _decoded.erase(_decoded.begin());
  _decoded.push_back({clip, std::move(samples)});
}

void MixedOutput::Update(double now) {
  _heard = _clock.Advance(now);
  _mixer.Collect();
}

void MixedOutput::Render(std::span<float> stereo, double now) {
  _clock.OnCallback(now, _mixer.Rendered());
  _mixer.Render(stereo);
}

void MixedOutput::RefillStreams() {
  std::vector<std::weak_ptr<StreamFeed>> streams;
  {
    const std::scoped_lock lock(_streamsMutex);
    std::erase_if(_streams, [](const auto& stream) { return stream.expired(); });
    streams = _streams;
  }
  for (const auto& weak : streams) {
    if (const auto stream = weak.lock()) stream->Refill();
  }
}

std::shared_ptr<SampleFeed> MixedOutput::MakeFeed(const ClipRange& range) {
  if (range.clip->Frames() <= kMaxResidentFrames) {
    return MakeResidentFeed(range, SamplesOf(range.clip));
  }
  auto stream = std::make_shared<StreamFeed>(range);
  const std::scoped_lock lock(_streamsMutex);
  _streams.push_back(stream);
  return stream;
}

ResidentFeed::Samples MixedOutput::SamplesOf(const AssetPtr<AudioClip>& clip) {
  if (const auto found = std::ranges::find(_decoded, clip, &Decoded::clip);
      found != _decoded.end()) {
    std::rotate(found, found + 1, _decoded.end());
  } else {
    KeepDecoded(clip, ResidentFeed::DecodeWhole(clip));
  }
  return _decoded.back().samples;
}

}  // namespace ostrel
