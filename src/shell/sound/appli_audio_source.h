// The source of a live's song, whose clock the notes are judged by.
#pragma once

#include "engine/audio/audio_source.h"

namespace ostrel {

class AppliAudioSource : public AudioSource {
  OSTREL_COMPONENT(AppliAudioSource, AudioSource)

 public:
  // The place in the song that is being heard, in whole milliseconds; 0 without a playback.
  static float SyncedTimeSec(const AudioPlaybackPtr& playback);
};

}  // namespace ostrel
