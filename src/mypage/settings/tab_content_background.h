// The tab of what lies behind the lanes.
#pragma once

#include "mypage/settings/tab_content_base.h"

namespace ostrel::InGameSettingTabContant {

class TabContentBackground : public TabContentBase {
  OSTREL_COMPONENT(TabContentBackground, SettingTab)

 public:
  void Initialize(std::shared_ptr<LiveSettingData> data) override;

 private:
  void OnClickHelpIcon(int id);

  Ref<BaseToggleGroup> _bgTypeToggleGroup;
  Ref<OnOffButton> _mvOnOffButton;
  Ref<SelectionInputNumberUnit> _brightInputUnit;
};

}  // namespace ostrel::InGameSettingTabContant
