#include "shell/appli_manager.h"

#include "engine/core/engine.h"
#include "engine/core/scoped.h"
#include "engine/core/timer.h"
#include "engine/core/wait.h"
#include "engine/core/worker.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "service/core/vyn_service_connecting_delegate.h"
#include "service/resources/appli_resource_manager.h"
#include "shell/page/appli_prefabs_scene_controller.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "shell/page/appli_ui_view_transition_manager.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shell/view/appli_ui_view_manager.h"
#include "shell/view/appli_view_controller.h"

namespace ostrel {
namespace {

bool IsBackKeyIgnored() {
  const auto& pages = *AppliUiChangeSceneManager::instance;
  //@ AppliIndicatorManager::instance->IsShow() || AppliTooltipManager::instance->HasToolTip() ||
  return !pages.IsChangeSceneFinished() || !AppliResourceManager::IsDownloadFinished() ||
         pages.CurrentSceneName == PageName::kGachaAnimation;
}

// These two return whether they took the key. What the key may not close still holds it.
bool OfferBackKeyToPopups() {
  //@
  return false;
}

bool OfferBackKeyToViews() {
  AppliUiViewManager& views = *AppliUiViewManager::instance;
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
  if (now - _lastUpdateTime < INPUT_DELAY_TIME) return;
  _lastUpdateTime = now;
  OnBackKey();
}

void AppliManager::OnBackKey() {
  if (IsBackKeyIgnored() || OfferBackKeyToPopups() || OfferBackKeyToViews()) return;

  const auto& pages = *AppliUiChangeSceneManager::instance;
  if (pages.CurrentSceneName == PageName::kHome || pages.CurrentSceneName == PageName::kTitle) {
    ConfirmQuit();
  } else if (pages.CurrentSceneName == PageName::kStoryPlay) {
    if (overrideBackKeyForStory) overrideBackKeyForStory();
  } else if (const auto page = pages.GetController()->GetCurrentPage()) {
    if (page->IsShowBackButton()) page->OnClickBack();
  }
}

Task<> AppliManager::ConfirmQuit() {
  //@
  co_return;
}

Task<> AppliManager::ChangeResourceMode(VynEnum::ResourceLoadType resourceLoadType, bool force) {
  if (!force && resourceLoadType == AppliResourceManager::GetCurrentResourceLoadType()) co_return;
  //@ AppliIndicatorManager::instance->Show(false);
  //@ const ScopeExit hide([] { AppliIndicatorManager::instance->Hide(true); });

  co_await AppliResourceManager::SetResourceLoadType(resourceLoadType, false);
  co_await NextFrame();
  co_await AppliUiViewTransitionManager::instance->Preload();

  //@ AppliHeaderManager::instance->DestroyHeader();
  //@ AppliNotificationManager::instance->Destroy();
  co_await NextFrame();
  //@ co_await AppliHeaderManager::instance->InitializeHeader();
  //@ co_await AppliNotificationManager::instance->Initialize();
}

Task<std::vector<std::string>> AppliManager::GetInitialDownloadList() {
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
