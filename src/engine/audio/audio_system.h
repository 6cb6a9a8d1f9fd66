// The engine's sound: the registered cue sheets, the buses and everything that is playing.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_playback.h"
#include "engine/audio/audio_project.h"
#include "engine/audio/cue_sheet.h"
#include "engine/core/engine.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace ostrel {

// On the virtual clock, or without a sound device, sounds take their time in silence. Their clocks
// and levels are the same.
class AudioSystem final : public System {
 public:
  static constexpr std::size_t kMaxPlaybacks = 48;

  AudioSystem();
  ~AudioSystem() override;

  // Stops everything and sends later sounds to `output`.
  void SetOutput(std::unique_ptr<AudioOutput> output);
  // Plays on the sound device, or, without one, silently, and says so once.
  void UseDevice(std::unique_ptr<AudioOutput> device);
  // Whether a device was wanted and none was found; the virtual clock wants none.
  bool IsDeviceMissing() const { return _isDeviceMissing; }

  void RegisterProject(AudioProject project);
  void UnregisterProject() { RegisterProject({}); }

  // Replaces a sheet of the same name. Sounds that are playing are not disturbed.
  void AddCueSheet(std::string name, CueSheet sheet);
  void RemoveCueSheet(std::string_view name);
  // Null when there is none.
  const CueSheet* FindCueSheet(std::string_view name) const;
  // Looks in every sheet. Null when none has the cue.
  AssetPtr<AudioClip> FindCue(std::string_view cue) const;

  // Decodes on the workers the samples of clips that are soon to sound, which their first sounds
  // would otherwise wait for in the frame that plays them. The silent output needs none.
  Task<> DecodeAhead(std::vector<AssetPtr<AudioClip>> clips);

  // The peak of the loudest sound now being heard on the bus, 0 to 1.
  float PeakLevel(std::string_view bus) const;

  // For AudioPlayer.
  AudioPlaybackPtr Play(ClipRange range, AudioRouting routing);
  void Reroute(AudioPlayback& playback, AudioRouting routing);

  // Emitted when a player is asked for a cue that no sheet holds.
  Signal<std::string_view> unknownCue;

  void OnFrame(FramePhase phase) override;
  void OnApplicationPause(bool isPaused) override;

 private:
  float GainOf(const AudioRouting& routing) const;
  void Steer(AudioPlayback& playback) const;
  bool MakeRoom(int priority);
  void DropFinished();
  void StopAll();

  std::unique_ptr<AudioOutput> _output;
  bool _isDeviceMissing = false;
  AudioProject _project;
  std::map<std::string, CueSheet, std::less<>> _sheets;
  // Oldest first.
  std::vector<AudioPlaybackPtr> _playbacks;
};

}  // namespace ostrel
