// The tab of the device's four volumes.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "mypage/settings/setting_base.h"

namespace ostrel {

class SoundValueSetting;

class SettingSound : public SettingBase {
  OSTREL_COMPONENT(SettingSound, SettingTab)

 public:
  void Initialize() override;

 private:
  void OnDestroy() override;
  Task<> PlaySampleVoice();

  Ref<SoundValueSetting> _soundSettingBgm;
  Ref<SoundValueSetting> _soundSettingSe;
  Ref<SoundValueSetting> _soundSettingVoice;
  Ref<SoundValueSetting> _soundSettingMovie;
  // Shown when the game plays without sound for want of a device.
  Ref<Node> _noDeviceNotice;
  // The samples' cues, and the least seconds between two of each.
  std::string _sampleSe;
  float _sampleSeInterval = 0;
  std::string _sampleVoice;
  float _sampleVoiceInterval = 0;

  bool _isSampleVoicePlaying = false;
};

}  // namespace ostrel
