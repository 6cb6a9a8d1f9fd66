/*
 * Starts sounds through AudioSystem and keeps each playback beside its own volume scale, so that
 * later changes reach sounds already going. The shared routing is copied for a new sound, while
 * SetVolume and Pause change it and then send it again to the listed sounds through Reroute.
 */
#include "engine/audio/audio_player.h"

#include <algorithm>

#include "engine/audio/audio_system.h"

namespace ostrel {

AudioPlaybackPtr AudioPlayer::Play(std::string_view cue) {
  AudioSystem& audio = GetSystem<AudioSystem>();
  AssetPtr<AudioClip> clip = audio.FindCue(cue);
  if (!clip) audio.unknownCue.Emit(cue);
  return Play(std::move(clip));
}

AudioPlaybackPtr AudioPlayer::Play(AssetPtr<AudioClip> clip, float volumeScale) {
  if (!clip) return nullptr;
  ClipRange range{
      .clip = clip, .start = _startMilliseconds * kFramesPerMillisecond, .loop = clip->Loop()};
  if (_isLoop && !range.loop) range.loop = {0, clip->Frames()};

  // Ended sounds stay listed until the next Play or Stop, which lets Status tell how the last one
  // ended.
  std::erase_if(
      _sounds, [](const Sound& sound) { return sound.playback->Status() != AudioStatus::Playing; });
  _sounds.push_back({GetSystem<AudioSystem>().Play(range, Routing(volumeScale)), volumeScale});
  return _sounds.back().playback;
}

void AudioPlayer::Stop() {
  for (const Sound& sound : _sounds) sound.playback->Stop();
  _sounds.clear();
}

void AudioPlayer::Pause(bool isPaused) {
  _routing.isPaused = isPaused;
  Reroute();
}

AudioStatus AudioPlayer::Status() const {
  const bool isPlaying = std::ranges::any_of(
      _sounds, [](const Sound& sound) { return sound.playback->Status() == AudioStatus::Playing; });
  if (isPlaying) return AudioStatus::Playing;
  return _sounds.empty() ? AudioStatus::Stop : _sounds.back().playback->Status();
}

void AudioPlayer::SetVolume(float volume) {
  _routing.volume = volume;
  Reroute();
}

AudioRouting AudioPlayer::Routing(float volumeScale) const {
  AudioRouting routing = _routing;
  // A player volume of 0.5 and a scale of 0.4 send the sound out at 0.2. Only the copy is scaled,
  // so repeated calls do not compound.
  routing.volume *= volumeScale;
  return routing;
}

void AudioPlayer::Reroute() {
  for (const Sound& sound : _sounds) {
    GetSystem<AudioSystem>().Reroute(*sound.playback, Routing(sound.volumeScale));
  }
}

}  // namespace ostrel
