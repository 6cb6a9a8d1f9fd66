/*
 * Sets up the four volume rows from the stored settings. A moved row writes its new volume to
 * LocalSaveSetting and hands it to the sound or movie manager at once. The sound effect and voice
 * rows can also play a sample.
 */
#include "mypage/settings/setting_sound.h"

#include "data/saves/local_save_setting.h"
#include "engine/audio/audio_system.h"
#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "mypage/settings/sound_value_setting.h"
#include "shell/sound/appli_movie_manager.h"
#include "shell/sound/appli_sound_manager.h"

namespace ostrel {
namespace {

constexpr int kFull = 100;
constexpr int kUsualBgm = 80;

AppliSoundManager& Sound() {
  return *AppliSoundManager::instance;
}

// The row of one stored volume, which hands each new one to `apply`.
SoundValueSetting::InitData VolumeRow(float LocalSaveSetting::* field, int switchOnValue,
                                      void (*apply)(float volume)) {
  // Volumes are stored as fractions and shown as percentages: a stored 0.5 gives 50 here, and a 50
  // from the row is stored as 0.5 again. The member pointer selects the volume, and the callback
  // captures it by value because it outlives this call.
  return {.percent = static_cast<int>(LocalSaveSetting::Instance().*field * kFull),
          .defaultValue = switchOnValue,
          .onChange = [=](int percent) {
            const float volume = static_cast<float>(percent) / kFull;
            LocalSaveSetting::Instance().*field = volume;
            apply(volume);
          }};
}

}  // namespace

OSTREL_REGISTER(SettingSound, _soundSettingBgm, _soundSettingSe, _soundSettingVoice,
                _soundSettingMovie, _noDeviceNotice, _sampleSe, _sampleSeInterval, _sampleVoice,
                _sampleVoiceInterval);

void SettingSound::Initialize() {
  SettingBase::Initialize();
  _noDeviceNotice->SetActive(GetSystem<AudioSystem>().IsDeviceMissing());
  _soundSettingBgm->Initialize(VolumeRow(&LocalSaveSetting::bgm, kUsualBgm,
                                         [](float volume) { Sound().SetVolumeBgm(volume); }));

  auto se =
      VolumeRow(&LocalSaveSetting::se, kFull, [](float volume) { Sound().SetVolumeSe(volume); });
  // The cue is copied into the callback, which therefore needs nothing from this component.
  se.samplePlayAction = [cue = _sampleSe] { Sound().PlaySe(cue); };
  se.sampleIntervalTime = _sampleSeInterval;
  _soundSettingSe->Initialize(std::move(se));

  auto voice = VolumeRow(&LocalSaveSetting::voice, kFull,
                         [](float volume) { Sound().SetVolumeVoice(volume); });
  voice.samplePlayAction = Bind(this, &Self::PlaySampleVoice);
  voice.sampleIntervalTime = _sampleVoiceInterval;
  _soundSettingVoice->Initialize(std::move(voice));

  _soundSettingMovie->Initialize(VolumeRow(&LocalSaveSetting::movie, kFull, [](float volume) {
    AppliMovieManager::instance->SetVolume(volume);
  }));
}

Task<> SettingSound::PlaySampleVoice() {
  co_await Sound().CheckCueSheetAndLoad(AppliSoundManager::AudioType::VOICE, _sampleVoice);
  // The tab may be closed while the cue sheet loads, so this is checked before the members are
  // used again.
  if (IsDestroyed()) co_return;
  co_await Sound().PlayVoice(_sampleVoice, true,
                             Bind(this, [this] { _isSampleVoicePlaying = false; }));
  _isSampleVoicePlaying = true;
}

void SettingSound::OnDestroy() {
  // The sound manager may already be gone, so exists() comes before Sound(), which dereferences
  // the instance. The flag keeps the tab from stopping a voice when its sample is not marked as
  // playing.
  if (_isSampleVoicePlaying && AppliSoundManager::exists()) Sound().StopVoice();
}

}  // namespace ostrel
