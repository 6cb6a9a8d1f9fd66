/*
 * Keeps a row of settings tabs of which the one at _currentTabIndex is shown. Show opens the popup
 * and then runs Initialize, which prepares the tabs before UpdateView picks one; closing saves the
 * settings and refreshes the rotation.
 */
#include "mypage/setting_popup.h"

#include "data/saves/local_save_setting.h"
#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "mypage/settings/setting_base.h"
#include "shell/device/appli_rotation_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/tab_controller.h"

namespace ostrel {

OSTREL_REGISTER(SettingPopup, _tabController, _tabContentList, _currentTabIndex);

Task<Ref<SettingPopup>> SettingPopup::Show() {
  const auto popup = co_await ShowPopup<SettingPopup>();
  popup->Initialize();
  co_return popup;
}

void SettingPopup::Initialize() {
  _tabController->Initialize(
      {.initIndex = _currentTabIndex, .onClickTab = Bind(this, &Self::OnClickTab)});
  // Every tab is prepared here, not just the visible one, because OnClickTab only shows and hides.
  for (const auto& content : _tabContentList) content->Initialize();
  UpdateView();
}

void SettingPopup::OnClickTab(int index) {
  _currentTabIndex = index;
  UpdateView();
}

void SettingPopup::UpdateView() {
  for (int index = 0; const auto& content : _tabContentList) {
    // The comparison uses the index before it is incremented, so the first content counts as 0.
    index++ == _currentTabIndex ? content->Show() : content->Hide();
  }
}

Task<> SettingPopup::OnOpen() {
  for (const auto& content : _tabContentList) content->OnOpen();
  co_return;
}

Task<> SettingPopup::OnClose(CloseType) {
  LocalSaveSetting::Instance().Save();
  AppliRotationManager::instance->UpdateRotationSetting();
  co_return;
}

}  // namespace ostrel
