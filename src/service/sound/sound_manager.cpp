/*
 * Creates the pools of its three controllers on waking, since playing needs their slots.
 */
#include "service/sound/sound_manager.h"

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(SoundManager, bgmController, seController, voiceController);

void SoundManager::OnAwake() {
  bgmController->Create();
  seController->Create();
  voiceController->Create();
}

}  // namespace ostrel
