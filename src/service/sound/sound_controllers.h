// The three kinds of sound controller: one track at a time for music, one-shots for the others.
#pragma once

#include <string>

#include "service/sound/sound_controller_base.h"

namespace ostrel {

class SoundControllerBGM : public SoundControllerBase {
  OSTREL_COMPONENT(SoundControllerBGM, SoundControllerBase)

 public:
  // The music that is already playing is not restarted.
  void ExecutePlay(int id) override;
  void OnChangeAssetBundleMode() override;

  void StopCurrentBgm();
  void PauseCurrentBgm();
  void ResumeCurrentBgm();

 private:
  int _currentPlayId = 0;
  std::string _lastPlayName;
};

class SoundControllerSE : public SoundControllerBase {
  OSTREL_COMPONENT(SoundControllerSE, SoundControllerBase)

 public:
  void ExecutePlay(int id) override { PlayPlayOneShotById(id); }
};

class SoundControllerVoice : public SoundControllerBase {
  OSTREL_COMPONENT(SoundControllerVoice, SoundControllerBase)

 public:
  void ExecutePlay(int id) override { PlayPlayOneShotById(id); }
};

}  // namespace ostrel
