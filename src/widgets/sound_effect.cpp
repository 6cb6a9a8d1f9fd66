/*
 * Hands a cue to the sound manager; one dropped here isn't queued.
 */
#include "widgets/sound_effect.h"

#include "shell/sound/appli_sound_manager.h"

namespace ostrel {

void PlaySoundEffect(const std::string& cueName) {
  if (AppliSoundManager::exists()) AppliSoundManager::instance->PlaySe(cueName);
}

}  // namespace ostrel
