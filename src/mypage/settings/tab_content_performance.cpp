/*
 * Binds five switches to the shared LiveSettingData, each writing its own bool when it is flipped;
 * nothing else in the tab reacts to them.
 */
#include "mypage/settings/tab_content_performance.h"

#include "engine/scene/register.h"
#include "widgets/button/on_off_button.h"

namespace ostrel::InGameSettingTabContant {

OSTREL_REGISTER(TabContentPerformance, _skillOnOffButton, _chanceTimeOnOffButton,
                _notesEffectOnOffButton, _notesJudgeOnOffButton, _comboOnOffButton);

void TabContentPerformance::Initialize(std::shared_ptr<LiveSettingData> data) {
  // Comes first, so that the tab shares ownership of the settings before the switches keep
  // references into them.
  TabContentBase::Initialize(data);
  Edit(*_skillOnOffButton, data->isShowSkillPerformance);
  Edit(*_chanceTimeOnOffButton, data->isShowChanceTime);
  Edit(*_notesEffectOnOffButton, data->isShowNotesEffect);
  Edit(*_notesJudgeOnOffButton, data->isShowJudge);
  Edit(*_comboOnOffButton, data->isShowCombo);
}

}  // namespace ostrel::InGameSettingTabContant
