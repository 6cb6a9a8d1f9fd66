/*
 * Remembers the slot and bundle name of the music last started, so that asking again for the same
 * bundle changes nothing.
 */
#include "service/sound/sound_controllers.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(SoundControllerBGM);
OSTREL_REGISTER(SoundControllerSE);
OSTREL_REGISTER(SoundControllerVoice);

void SoundControllerBGM::ExecutePlay(int id) {
  const std::string& bundleName = soundClipPool.at(id).bundleName;
  if (bundleName == _lastPlayName) return;
  PlayById(id);
  _currentPlayId = id;
  _lastPlayName = bundleName;
}

void SoundControllerBGM::OnChangeAssetBundleMode() {
  if (_currentPlayId > 0) PlayById(_currentPlayId);
}

void SoundControllerBGM::StopCurrentBgm() {
  Stop();
  // Otherwise `ExecutePlay` would take the stopped track for the playing one and not start it
  // again.
  _lastPlayName.clear();
}

void SoundControllerBGM::PauseCurrentBgm() {
  audioSource->Pause(true);
}

void SoundControllerBGM::ResumeCurrentBgm() {
  audioSource->Pause(false);
}

}  // namespace ostrel
