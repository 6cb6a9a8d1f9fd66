// A tab of the live settings, with the ways to tie a control to a field of the working copy.
#pragma once

#include <functional>
#include <memory>

#include "data/api/models/setting_models.h"
#include "mypage/settings/setting_tab.h"

namespace ostrel {
class BaseToggleGroup;
class SelectionInputNumberUnit;
class SoundValueSetting;
}  // namespace ostrel

namespace ostrel::InGameSettingTabContant {

class TabContentBase : public SettingTab {
 public:
  virtual void Initialize(std::shared_ptr<LiveSettingData> data);

 protected:
  using SettingTab::Edit;
  void Edit(SelectionInputNumberUnit& unit, int& field);
  void Edit(SoundValueSetting& row, int& field);
  void Edit(BaseToggleGroup& group, int& field, std::function<void()> afterChange = {});

  std::shared_ptr<LiveSettingData> _liveSettingData;
};

}  // namespace ostrel::InGameSettingTabContant
