#include "engine/audio/audio_playback.h"

#include <algorithm>

namespace ostrel {

FrameCount AudioPlayback::Position() const {
  return _played ? WrapIntoLoop(_range.start + *_played, _range.loop) : 0;
}

void AudioPlayback::Follow() {
  if (_status != AudioStatus::Playing || _routing.isPaused) return;
  // An empty optional is the smaller one, so a sound that has flowed never seems unstarted.
  _played = std::max(_played, _voice->Played());
  if (_voice->HasEnded()) Finish(AudioStatus::PlayEnd);
}

void AudioPlayback::Finish(AudioStatus status) {
  _status = status;
  _voice.reset();
  if (status == AudioStatus::Stop) _played.reset();
}

}  // namespace ostrel
