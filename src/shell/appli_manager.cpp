/*
 * Handles the back key, switches the source of resources, and makes the header and the
 * notifications anew. Update() turns a release of the key into OnBackKey(), which offers it to
 * popups, then views, then the page, and stops at the first that takes it. ChangeResourceMode()
 * and RenewHeader() share _isModeHalfChanged: after a change that broke off, the next one runs in
 * full even for the source in use, and RenewHeader() makes no header until then.
 */
#include "shell/appli_manager.h"

#include "data/master/message_id.h"
#include "engine/core/engine.h"
#include "engine/core/scoped.h"
#include "engine/core/timer.h"
#include "engine/core/wait.h"
#include "engine/core/worker.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "service/core/vyn_service_connecting_delegate.h"
#include "service/resources/appli_resource_manager.h"
#include "shell/header/appli_header_manager.h"
#include "shell/notification/appli_notification_manager.h"
#include "shell/overlay/appli_indicator_manager.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/page/appli_prefabs_scene_controller.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "shell/page/appli_ui_view_transition_manager.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shell/page/shell_destinations.h"
#include "shell/popup/appli_popup_controller.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/popup/root_popup.h"
#include "shell/view/appli_ui_view_manager.h"
#include "shell/view/appli_view_controller.h"
#include "widgets/popup/message_popup.h"

namespace ostrel {
namespace {

// While one of these holds, the key is dropped and not kept for later.
bool IsBackKeyIgnored() {
  const auto& pages = *AppliUiChangeSceneManager::instance;
  return Scene::IsLoaded(kStartUpScene) || AppliIndicatorManager::IsShow() ||
         AppliTooltipManager::instance->HasToolTip() || !pages.IsChangeSceneFinished() ||
         !AppliResourceManager::IsDownloadFinished() ||
         pages.CurrentSceneName == PageName::kGachaAnimation;
}

// These two return whether they took the key. What the key may not close still holds it.
bool OfferBackKeyToPopups() {
  const auto top = AppliUiPopupManager::controller()->GetTopPopupRoot();
  if (top && top->GetBasePopup()->IsCloseByEsc()) AppliUiPopupManager::CloseTop();
  return AppliUiPopupManager::HasOpen();
}

bool OfferBackKeyToViews() {
  AppliUiViewManager& views = *AppliUiViewManager::instance;
  // Asked before the close, so that closing the last view still counts as taking the key.
  if (!views.HasOpen()) return false;
  const auto top = views.GetController()->GetTopView();
  if (top && top->IsCloseByEsc()) views.CloseTopView();
  return true;
}

}  // namespace

OSTREL_REGISTER(AppliManager);

void AppliManager::OnAwake() {
  VynServiceConnectingDelegate::SetFileDownloadDelegate(CallBackDownload);
}

void AppliManager::Update() {
  if (blockBack || !Input::WasBackReleased()) return;
  const double now = Time::Now(Clock::Real);
  // A release dropped here does not restart the wait: after one at 10.0 s, a release at 10.3 is
  // ignored and one at 10.5 goes through. The time is noted even if OnBackKey() then ignores the
  // key.
  if (now - _lastUpdateTime < INPUT_DELAY_TIME) return;
  _lastUpdateTime = now;
  OnBackKey();
}

void AppliManager::OnBackKey() {
  // Each is asked only when those before it declined. The ignore test must stay first, since the
  // other two may close something as they answer.
  if (IsBackKeyIgnored() || OfferBackKeyToPopups() || OfferBackKeyToViews()) return;

  const auto& pages = *AppliUiChangeSceneManager::instance;
  if (pages.CurrentSceneName == PageName::kHome || pages.CurrentSceneName == PageName::kTitle) {
    ConfirmQuit();
  } else if (pages.CurrentSceneName == PageName::kStoryPlay) {
    // With no override set, the key does nothing during a story; the page's own back button is not
    // tried.
    if (overrideBackKeyForStory) overrideBackKeyForStory();
  } else if (const auto page = pages.GetController()->GetCurrentPage()) {
    if (page->IsShowBackButton()) page->OnClickBack();
  }
}

Task<> AppliManager::ConfirmQuit() {
  const auto popup = co_await AppliUiPopupManager::ShowSimpleMessagePopup();
  popup->callBackConfirm = [] { Engine::Current().RequestQuit(); };
  popup->SetHeader(false);
  popup->SetFooter(true);
  popup->SetButtonType(MessagePopup::ShowButtonType::CLOSE_AND_CONFIRM);
  popup->SetMessage(MessageId::kQuitConfirm);
}

Task<> AppliManager::ChangeResourceMode(VynEnum::ResourceLoadType resourceLoadType, bool force) {
  const bool isInUse = resourceLoadType == AppliResourceManager::GetCurrentResourceLoadType();
  // The type alone does not show that the work is done: a broken change may have switched the
  // source already and still lack the header.
  if (isInUse && !force && !_isModeHalfChanged) co_return;
  // Set before the first step and cleared after the last, so an exception anywhere between leaves
  // it set.
  _isModeHalfChanged = true;
  AppliIndicatorManager::Show(false);
  // Runs on an exception too, so the indicator does not stay up after a failure.
  const ScopeExit hide([] { AppliIndicatorManager::Hide(true); });

  co_await AppliResourceManager::SetResourceLoadType(resourceLoadType, false);
  co_await NextFrame();
  co_await AppliUiViewTransitionManager::instance->Preload();

  DestroyHeader();
  co_await NextFrame();
  co_await InitializeHeader();
  _isModeHalfChanged = false;
}

Task<> AppliManager::RenewHeader() {
  DestroyHeader();
  const bool isDownloadInUse =
      AppliResourceManager::GetCurrentResourceLoadType() == VynEnum::ResourceLoadType::DOWNLOAD;
  // After a half change the source may already read DOWNLOAD, so the flag is tested as well.
  if (!isDownloadInUse || _isModeHalfChanged) co_return;
  co_await NextFrame();
  co_await InitializeHeader();
}

void AppliManager::DestroyHeader() {
  AppliHeaderManager::instance->DestroyHeader();
  AppliNotificationManager::instance->Destroy();
}

Task<> AppliManager::InitializeHeader() {
  co_await AppliHeaderManager::instance->InitializeHeader();
  co_await AppliNotificationManager::instance->Initialize();
}

Task<std::vector<std::string>> AppliManager::GetInitialDownloadList() {
  // The catalogue is taken here, before the work moves to the worker, which then uses just this
  // capture and its own list.
  return RunOnWorker([catalog = AppliResourceManager::GetCatalogData()] {
    std::vector<std::string> names;
    for (const auto& [name, row] : *catalog) {
      if (row.location == AssetBundleData::kInitialDownload) names.push_back(name);
    }
    return names;
  });
}

Subscription AppliManager::Delay(double delayTime, std::function<void()> callback) {
  return Timer::After(this, delayTime, std::move(callback));
}

void AppliManager::Stop(Subscription handle) {
  handle.Cancel();
}

}  // namespace ostrel
