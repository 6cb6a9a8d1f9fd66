// The service library's own sound, played from asset bundles. The game's screens play cue sheets
// through AppliSoundManager instead.
#pragma once

#include "engine/scene/singleton_component.h"
#include "service/sound/sound_controllers.h"

namespace ostrel {

class SoundManager : public SingletonComponent<SoundManager> {
  OSTREL_COMPONENT(SoundManager, Component)

 public:
  Ref<SoundControllerBGM> bgmController;
  Ref<SoundControllerSE> seController;
  Ref<SoundControllerVoice> voiceController;

 protected:
  void OnAwake() override;
};

}  // namespace ostrel
