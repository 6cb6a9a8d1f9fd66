/*
 * Gives a page its life cycle and sets the shared header, music and padding for it. Create stores
 * the context first and then sets the header, starts the music and runs the page's own hooks in
 * turn. Because those settings are shared, FromBackScenePopup applies them again when a page on
 * top has gone. Nodes outside the page's tree are kept in a list, and the enable, disable and
 * destroy callbacks pass the page's state on to them.
 */
#include "shell/page/base_prefab_scene_controller.h"

#include "data/stores/server_data.h"
#include "data/stores/user_confirm.h"
#include "data/stores/user_info.h"
#include "engine/core/bind.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "shell/header/appli_header_manager.h"
#include "shell/page/appli_prefabs_scene_controller.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/sound/appli_sound_manager.h"

namespace ostrel {
namespace {

constexpr char kCommonBgm[] = "bgm_1000";

}  // namespace

OSTREL_REGISTER(BasePrefabSceneController, _headerType, _showBack, _pageTitleImageId,
                _tipsCategoryId, _isShowFirstTransitionTips, _showMenuButton, _showNotification,
                _bgmName, _safeAreaType, OnClickHelp, OnClickBack);

Task<> BasePrefabSceneController::Create(std::shared_ptr<BaseUISceneContext> context,
                                         SceneSettingData settingData) {
  _sceneContext = std::move(context);
  _sceneSettingData = std::move(settingData);
  SetHeader();
  co_await PlayBgm();
  co_await OnCreate();
  co_await OnCreateComplete();
}

Task<> BasePrefabSceneController::Destroy(Task<> made) {
  GetNode().DestroyNow();
  // The waits pin the page, so freeing it does not fall in the frames that make the next one.
  co_await made;
  co_await NextFrame();
}

Task<> BasePrefabSceneController::OnClickHelp() {
  if (_tipsCategoryId != 0) co_await AppliUiPopupManager::ShowTipsPopup(_tipsCategoryId, false);
}

Task<> BasePrefabSceneController::OnClickBack() {
  return AppliUiChangeSceneManager::instance->BackScene();
}

void BasePrefabSceneController::KeepWithPage(Node& node) {
  _keptNodes.emplace_back(node);
  // The page may be hidden already when the node is made, so the node takes its present state and
  // not just later changes.
  node.SetActive(GetNode().ActiveInHierarchy());
}

void BasePrefabSceneController::OnEnable() {
  ShowKeptNodes(true);
}

void BasePrefabSceneController::OnDisable() {
  ShowKeptNodes(false);
}

void BasePrefabSceneController::OnDestroy() {
  for (const Ref<Node>& node : _keptNodes) {
    // These nodes are not children of the page and would outlive it. A null reference is one that
    // has already gone.
    if (node) node->Destroy();
  }
  _keptNodes.clear();
}

void BasePrefabSceneController::ShowKeptNodes(bool isShown) {
  for (const Ref<Node>& node : _keptNodes) {
    if (node) node->SetActive(isShown);
  }
}

void BasePrefabSceneController::FromBackScenePopup() {
  SetPadding();
  PlayBgm();
  SetHeader();
}

void BasePrefabSceneController::SetHeader() {
  AppliHeaderManager& header = *AppliHeaderManager::instance;
  header.SetHeaderType(_headerType);
  header.SetTitle(_pageTitleImageId);
  // The handlers are virtual, so a page that overrides OnClickHelp or OnClickBack gets its own
  // version called.
  header.SetHelpButton(_pageTitleImageId != 0 && _tipsCategoryId != 0,
                       Bind(this, &Self::OnClickHelp));
  header.SetBackButton(_showBack, Bind(this, &Self::OnClickBack));
  header.SetMenuButton(_showMenuButton);
}

void BasePrefabSceneController::SetHeader(bool isShow) {
  AppliHeaderManager::instance->SetHeader(isShow);
}

void BasePrefabSceneController::SetMenuButton(bool isShow) {
  AppliHeaderManager::instance->SetMenuButton(isShow);
}

void BasePrefabSceneController::SetPadding() {
  const auto host = AppliUiChangeSceneManager::instance->GetController();
  // An inactive page must not change the padding of the one on screen.
  if (host && GetNode().ActiveSelf()) host->SetPadding(_safeAreaType);
}

Task<> BasePrefabSceneController::ShowFirstTransitionTips(std::function<void()> onCloseCallback) {
  // Tips skipped because the tutorial is not complete are not marked as shown, so they still
  // appear on a later visit.
  if (!_isShowFirstTransitionTips || !ServerData::userInfo->IsCompleteTutorial() ||
      ServerData::userConfirm->IsShowedFirstTransitionTips(_tipsCategoryId)) {
    if (onCloseCallback) onCloseCallback();
    co_return;
  }
  co_await AppliUiPopupManager::ShowTipsPopup(_tipsCategoryId, true, onCloseCallback);
  // Marked only after the popup has ended without an error; if it throws, the tips come up again
  // next time.
  co_await ServerData::userConfirm->UpdateShowedFirstTransitionTips(_tipsCategoryId);
}

Task<> BasePrefabSceneController::PlayBgm() {
  return AppliSoundManager::instance->PlayBgm(IsBlank(_bgmName) ? kCommonBgm : _bgmName);
}

}  // namespace ostrel
