// Where sound goes: through the mixer to a device, or nowhere, keeping time all the same.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/clip_decoder.h"
#include "engine/core/block_pool.h"

namespace ostrel {

// One sound on its way out. Destroying it stops the sound; it must not outlive its output.
class OutputVoice {
 public:
  virtual ~OutputVoice() = default;

  // A voice is made for every sound, so it comes from the pool.
  static void* operator new(std::size_t size) { return detail::TakeBlock(size); }
  static void operator delete(void* block, std::size_t size) { detail::GiveBackBlock(block, size); }

  virtual void SetGain(float gain) = 0;
  virtual void SetPaused(bool isPaused) = 0;
  // How many frames had been heard at the output's last update; none until sound flows.
  virtual std::optional<FrameCount> Played() const = 0;
  virtual bool HasEnded() const = 0;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Null when the output has no room for another sound.
  virtual std::unique_ptr<OutputVoice> Start(const ClipRange& range, float gain, bool isPaused) = 0;
  // Once a frame, with the frame's real time in seconds.
  virtual void Update(double now) = 0;
  // The bytes of one of its voices, which the pool keeps room for; 0 for a voice of another kind.
  virtual std::size_t VoiceSize() const { return 0; }
  // Readies a clip's samples now, so that the frame of its first sound does not wait for them.
  // Whether sounds of the clip would play from its whole samples, which it does not hold yet.
  virtual bool WantsDecoded(const AssetPtr<AudioClip>& /*clip*/) const { return false; }
  // Keeps the samples that a worker decoded for the clip's sounds.
  virtual void KeepDecoded(const AssetPtr<AudioClip>& /*clip*/,
                           std::shared_ptr<const std::vector<float>> /*samples*/) {}
};

// Decodes and mixes nothing: its sounds simply take their time.
std::unique_ptr<AudioOutput> MakeSilentOutput(double now);

// The default sound device, or null when there is none.
std::unique_ptr<AudioOutput> OpenDeviceOutput();

}  // namespace ostrel
