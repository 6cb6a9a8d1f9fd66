// The settings of the live. The tabs edit a copy, which goes to the server when the popup closes.
#pragma once

#include <memory>
#include <vector>

#include "shell/popup/base_popup.h"

namespace ostrel {

class TabController;
struct LiveSettingData;
namespace InGameSettingTabContant {
class TabContentBase;
}

class InGameSettingPopup : public BasePopup {
  OSTREL_COMPONENT(InGameSettingPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/ingamesettingpopup/ingamesettingpopup_prefab";

  // Opens and fills it.
  static Task<Ref<InGameSettingPopup>> Show();
  void Initialize();

 private:
  void OnClickTab(int index);
  void UpdateView();
  Task<> OnOpen() override;
  Task<> OnClose(CloseType closeType) override;

  Ref<TabController> _tabController;
  std::vector<Ref<InGameSettingTabContant::TabContentBase>> _tabContentList;
  std::shared_ptr<LiveSettingData> _liveSettingData;
  int _currentTabIndex = 0;
};

}  // namespace ostrel
