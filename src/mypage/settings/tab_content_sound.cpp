/*
 * Binds the four volume rows and the list of tap sounds to the shared LiveSettingData, and plays a
 * tap or flick sample with the sound chosen there.
 */
#include "mypage/settings/tab_content_sound.h"

#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "mypage/settings/sound_value_setting.h"
#include "shell/sound/appli_sound_manager.h"

namespace ostrel {
OSTREL_REGISTER_RECORD(InGameSettingTabContant::SelectUnit::SelectData, id, name);
}

namespace ostrel::InGameSettingTabContant {

OSTREL_REGISTER(TabContentSound, _soundSettingMusic, _soundSettingTap, _soundSettingVoice,
                _soundSettingOther, _selectUnit, _tapSeList, OnClickTapSeConfirm,
                OnClickFlickSeConfirm);

void TabContentSound::Initialize(std::shared_ptr<LiveSettingData> data) {
  TabContentBase::Initialize(data);
  Edit(*_soundSettingMusic, data->volumeMusic);
  Edit(*_soundSettingTap, data->volumeTap);
  Edit(*_soundSettingVoice, data->volumeVoice);
  Edit(*_soundSettingOther, data->volumeOther);
  // This callback captures the shared pointer and so keeps the settings alive itself, where the
  // volume rows hold bare references.
  _selectUnit->Initialize({.list = _tapSeList,
                           .selectedId = data->tapSeType,
                           .onChange = [data](int id) { data->tapSeType = id; }});
}

void TabContentSound::PlaySample(std::string_view cue) const {
  // Choosing an entry only writes the field, so the sound manager is told the type here, before it
  // plays the cue.
  AppliSoundManager::instance->SetInGameTapSeType(_liveSettingData->tapSeType);
  AppliSoundManager::instance->PlayInGameTap(cue);
}

}  // namespace ostrel::InGameSettingTabContant
