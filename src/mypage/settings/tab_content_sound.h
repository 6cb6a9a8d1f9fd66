// The tab of the live's volumes and its tap sound.
#pragma once

#include <string_view>
#include <vector>

#include "mypage/settings/select_unit.h"
#include "mypage/settings/tab_content_base.h"

namespace ostrel::InGameSettingTabContant {

class TabContentSound : public TabContentBase {
  OSTREL_COMPONENT(TabContentSound, SettingTab)

 public:
  void Initialize(std::shared_ptr<LiveSettingData> data) override;

 private:
  // The two samples differ in the cue alone; the sound type is read from the settings at each
  // click.
  void OnClickTapSeConfirm() { PlaySample("se_ingame_note_normal_perfect"); }
  void OnClickFlickSeConfirm() { PlaySample("se_ingame_note_flick_perfect"); }
  // Initialize must have run, as this reads through _liveSettingData.
  void PlaySample(std::string_view cue) const;

  Ref<SoundValueSetting> _soundSettingMusic;
  Ref<SoundValueSetting> _soundSettingTap;
  Ref<SoundValueSetting> _soundSettingVoice;
  Ref<SoundValueSetting> _soundSettingOther;
  Ref<SelectUnit> _selectUnit;
  // Filled through the registration, as records of an id and a name. The chosen id goes into
  // tapSeType.
  std::vector<SelectUnit::SelectData> _tapSeList;
};

}  // namespace ostrel::InGameSettingTabContant
