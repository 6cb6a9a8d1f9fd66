/*
 * Lets the player edit the live settings on a working copy, which is sent to the server when the
 * popup closes. Show opens the popup and then fills it, and every tab's content works on the same
 * copy.
 */
#include "mypage/in_game_setting_popup.h"

#include "data/api/requests/account_requests.h"
#include "data/api/requests/setting_requests.h"
#include "data/stores/server_data.h"
#include "data/stores/user_setting.h"
#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "mypage/settings/tab_content_base.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/tab_controller.h"

namespace ostrel {

OSTREL_REGISTER(InGameSettingPopup, _tabController, _tabContentList, _currentTabIndex);

Task<Ref<InGameSettingPopup>> InGameSettingPopup::Show() {
  const auto popup = co_await ShowPopup<InGameSettingPopup>();
  popup->Initialize();
  co_return popup;
}

void InGameSettingPopup::Initialize() {
  // Copied so that edits do not touch the stored settings directly; sharing one object gathers the
  // changes from all tabs into one request.
  _liveSettingData =
      std::make_shared<LiveSettingData>(ServerData::userSetting->Data().liveSettingData);
  _tabController->Initialize(
      {.initIndex = _currentTabIndex, .onClickTab = Bind(this, &Self::OnClickTab)});
  for (const auto& content : _tabContentList) content->Initialize(_liveSettingData);
  UpdateView();
}

void InGameSettingPopup::OnClickTab(int index) {
  _currentTabIndex = index;
  UpdateView();
}

void InGameSettingPopup::UpdateView() {
  for (int index = 0; const auto& content : _tabContentList) {
    // Contents match tabs by position. With tab 1 of three selected, the calls are Hide, Show,
    // Hide.
    index++ == _currentTabIndex ? content->Show() : content->Hide();
  }
}

Task<> InGameSettingPopup::OnOpen() {
  for (const auto& content : _tabContentList) content->OnOpen();
  co_return;
}

Task<> InGameSettingPopup::OnClose(CloseType) {
  // A page change can close the popup before it was filled.
  if (!_liveSettingData) co_return;
  const auto request = std::make_shared<UserSettingSaveRequest>();
  // Sent whenever a filled popup closes, whether or not anything was changed.
  request->SetPostData(*_liveSettingData);
  co_await request->Post();
}

}  // namespace ostrel
