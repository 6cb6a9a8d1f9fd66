/*
 * Turns a playback's whole milliseconds into seconds, so that 1500 reads as 1.5.
 */
#include "shell/sound/appli_audio_source.h"

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(AppliAudioSource);

float AppliAudioSource::SyncedTimeSec(const AudioPlaybackPtr& playback) {
  return playback ? static_cast<float>(playback->Milliseconds()) / 1000 : 0;
}

}  // namespace ostrel
