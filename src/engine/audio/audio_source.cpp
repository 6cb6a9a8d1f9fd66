/*
 * Passes the component's bus and priority to its player in Awake, and fades by tweening the
 * player's volume.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(AudioSource, _bus, _priority);

Tween AudioSource::Fade(float from, float to, float seconds) {
  return TweenValue(this, from, to, seconds, [this](float volume) { SetVolume(volume); });
}

void AudioSource::Awake() {
  SetBus(_bus);
  SetPriority(_priority);
}

}  // namespace ostrel
