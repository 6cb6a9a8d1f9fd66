// The tab of the effects and counters that a live may leave out.
#pragma once

#include "mypage/settings/tab_content_base.h"

namespace ostrel::InGameSettingTabContant {

class TabContentPerformance : public TabContentBase {
  OSTREL_COMPONENT(TabContentPerformance, SettingTab)

 public:
  void Initialize(std::shared_ptr<LiveSettingData> data) override;

 private:
  Ref<OnOffButton> _skillOnOffButton;
  Ref<OnOffButton> _chanceTimeOnOffButton;
  Ref<OnOffButton> _notesEffectOnOffButton;
  Ref<OnOffButton> _notesJudgeOnOffButton;
  Ref<OnOffButton> _comboOnOffButton;
};

}  // namespace ostrel::InGameSettingTabContant
