// Plays cues and clips, over one another, under one volume and one pause.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_playback.h"

namespace ostrel {

// Its sounds stop with it.
class AudioPlayer {
 public:
  // With room for a few sounds at once, as a quick run of taps makes.
  AudioPlayer() { _sounds.reserve(kUsualSounds); }
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;
  ~AudioPlayer() { Stop(); }

  // Starts within the call. A cue that no registered sheet holds plays nothing and gives null.
  AudioPlaybackPtr Play(std::string_view cue);
  // `volumeScale` applies to this sound alone.
  AudioPlaybackPtr Play(AssetPtr<AudioClip> clip, float volumeScale = 1);
  // Leaves the pause as it is.
  void Stop();
  // While paused, new sounds wait too.
  void Pause(bool isPaused);
  bool IsPaused() const { return _routing.isPaused; }

  // `Playing` while any of its sounds is; after that, how the last one came to its end.
  AudioStatus Status() const;

  float Volume() const { return _routing.volume; }
  void SetVolume(float volume);

  // These apply to the sounds started afterwards. A start past the end ends at once.
  void SetStartTime(std::int64_t milliseconds) { _startMilliseconds = milliseconds; }
  // Repeats whole clips. A clip with a loop of its own always follows that.
  void SetLoop(bool isLoop) { _isLoop = isLoop; }
  void SetBus(std::string bus) { _routing.bus = std::move(bus); }
  void SetPriority(int priority) { _routing.priority = priority; }

 private:
  static constexpr std::size_t kUsualSounds = 8;

  struct Sound {
    AudioPlaybackPtr playback;
    float volumeScale;
  };

  AudioRouting Routing(float volumeScale) const;
  void Reroute();

  AudioRouting _routing;
  std::int64_t _startMilliseconds = 0;
  bool _isLoop = false;
  std::vector<Sound> _sounds;
};

}  // namespace ostrel
