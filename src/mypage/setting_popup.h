// The settings of this device. A change applies at once, and is stored when the popup closes.
#pragma once

#include <vector>

#include "shell/popup/base_popup.h"

namespace ostrel {

class SettingBase;
class TabController;

class SettingPopup : public BasePopup {
  OSTREL_COMPONENT(SettingPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/settingpopup_prefab";

  // Opens and fills it.
  static Task<Ref<SettingPopup>> Show();
  void Initialize();

 private:
  void OnClickTab(int index);
  void UpdateView();
  Task<> OnOpen() override;
  Task<> OnClose(CloseType closeType) override;

  Ref<TabController> _tabController;
  std::vector<Ref<SettingBase>> _tabContentList;
  int _currentTabIndex = 0;
};

}  // namespace ostrel
