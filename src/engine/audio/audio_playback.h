// One playing of a clip, from its start until it ends or is stopped.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_output.h"

namespace ostrel {

// A paused sound is still `Playing`, and only one that ran to its end is at `PlayEnd`.
enum class AudioStatus { Stop, Playing, PlayEnd };

// How a sound goes out.
struct AudioRouting {
  std::string bus;
  // 0 to 1.
  float volume = 1;
  // When too many sounds play, the oldest of the lowest priority gives way.
  int priority = 0;
  bool isPaused = false;
};

class AudioPlayback {
 public:
  AudioPlayback(ClipRange range, AudioRouting routing)
      : _range(std::move(range)), _routing(std::move(routing)) {}

  AudioStatus Status() const { return _status; }

  // The place in the clip that is being heard, read at the start of the frame. It is 0 until sound
  // flows and after a stop, stands still in a pause, and runs backward only round a loop.
  std::int64_t Milliseconds() const { return Position() / kFramesPerMillisecond; }
  FrameCount Position() const;

  void Stop() { Finish(AudioStatus::Stop); }

 private:
  friend class AudioSystem;

  void Follow();
  void Finish(AudioStatus status);

  ClipRange _range;
  AudioRouting _routing;
  AudioStatus _status = AudioStatus::Playing;
  std::unique_ptr<OutputVoice> _voice;
  std::optional<FrameCount> _played;
};

using AudioPlaybackPtr = std::shared_ptr<AudioPlayback>;

}  // namespace ostrel
