#include "app/game_status.h"

#include "engine/scene/scene.h"
#include "shell/appli_initial_status_manager.h"
#include "shell/overlay/appli_indicator_manager.h"
#include "shell/page/appli_prefabs_scene_controller.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "shell/page/appli_ui_view_transition_manager.h"
#include "shell/popup/base_popup.h"
#include "shell/popup/root_popup.h"
#include "shell/view/base_prefab_view_controller.h"
#include "shell/view/root_view.h"

namespace ostrel {
namespace {

bool IsPageAtRest() {
  const auto& pages = *AppliUiChangeSceneManager::instance;
  return AppliInitialStatusManager::instance().isSplashScreenEnd &&
         pages.GetChangeSceneStatus() == AppliUiChangeSceneManager::ChangeSceneStatus::FINISH &&
         !AppliUiViewTransitionManager::instance->IsShow() && !AppliIndicatorManager::IsShow();
}

}  // namespace

GameStatus CurrentGameStatus() {
  const auto& startUp = AppliInitialStatusManager::instance();
  GameStatus status;
  if (!startUp.isInitDone) {
    status.isIdle = !startUp.isSplashAnimationStarted;
    return status;
  }

  status.page = AppliUiChangeSceneManager::instance->GetController()->GetCurrentSceneName();
  status.isIdle = IsPageAtRest();
  for (const auto& root : Scene::FindAll<RootView>()) {
    const auto view = root->viewController();
    if (view) status.views.push_back(view->GetNode().Name());
    status.isIdle &= view && view->isOpened().Value();
  }
  for (const auto& window : Scene::FindAll<RootPopup>()) {
    status.popups.push_back(window->GetBasePopup()->GetNode().Name());
    status.isIdle &= window->IsAtRest();
  }
  return status;
}

}  // namespace ostrel
