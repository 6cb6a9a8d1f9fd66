/*
 * Holds the menu's less simple buttons and the closing rule that most page buttons share. A button
 * first asks Destination for its screen, then CloseIfStaying looks at whether a page change has
 * begun. If one has, the menu is left for that change to close; if none has, it closes here.
 */
#include "app/menu/menu_view_controller.h"

#include "data/rules/release_conditions_util.h"
#include "data/stores/server_data.h"
#include "data/stores/user_link.h"
#include "engine/scene/register.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/base_button.h"

namespace ostrel {

OSTREL_REGISTER(MenuViewController, _buttonGuild, OnClickQuest, OnClickMypage, OnClickStory,
                OnClickCharacter, OnClickGacha, OnClickShop, OnClickGuild, OnClickGuildAtDisable,
                OnClickRoom, OnClickProfile, OnClickMember, OnClickEventAlbum, OnClickMusic,
                OnClickDocument, OnClickItem, OnClickSetting, OnClickLiveSetting,
                OnClickDataTransfer, OnClickHelp, OnClickSupport, OnClickOther, OnClickTitle,
                OnClickClose);

Task<> MenuViewController::OnCreate() {
  // Set once, when the menu is created; a release while it is open shows only in the next menu.
  _buttonGuild->SetEnable(ReleaseContentUtil::IsGuildReleased());
  return {};
}

void MenuViewController::OnClickGuildAtDisable() {
  AppliUiPopupManager::ShowReleaseContentConditionPopup("CIRCLE");
}

void MenuViewController::OnClickDataTransfer() {
  // With link data present, the menu stays open beneath what Registered shows.
  if (ServerData::userLink->GetData()) {
    Destination::Registered();
  } else {
    Destination::DataTransfer();
    CloseIfStaying();
  }
}

void MenuViewController::CloseIfStaying() {
  using Status = AppliUiChangeSceneManager::ChangeSceneStatus;
  // Must run after the Destination call: asked earlier, the status would still be FINISH and the
  // menu would close even when a page change follows.
  if (AppliUiChangeSceneManager::instance->GetChangeSceneStatus() == Status::FINISH) {
    Close(BasePrefabViewController::Status::SUCCESS_CLOSE);
  }
}

void MenuViewController::OnClickHelp() {
  AppliUiPopupManager::ShowSupport();
}

void MenuViewController::OnClickSupport() {
  AppliUiPopupManager::ShowInquery();
}

void MenuViewController::OnClickTitle() {
  Destination::Title();
  // Closes without looking at the page status, unlike the page buttons.
  Close(Status::SUCCESS_CLOSE);
}

}  // namespace ostrel
