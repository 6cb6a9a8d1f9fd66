/*
 * Chooses between the first start and a later load of the main scene by the shared isInitDone
 * flag. Either way the prefab scene controller is handed over and initialized, but only the first
 * start opens the title page.
 */
#include "app/startup/appli_controller.h"

#include "app/startup/appli_init_scheduler.h"
#include "app/title/top_page_scheduler.h"
#include "engine/scene/register.h"
#include "shell/appli_initial_status_manager.h"
#include "shell/page/appli_prefabs_scene_controller.h"
#include "shell/page/appli_ui_change_scene_manager.h"

namespace ostrel {

OSTREL_REGISTER(AppliController, _appliPrefabsSceneController);

void AppliController::Awake() {
  if (AppliInitialStatusManager::instance().isInitDone) {
    // A page change has loaded the scene again, and goes on by itself.
    PreparePrefabSceneController();
  } else {
    RunFirstStart();
  }
}

Task<> AppliController::RunFirstStart() {
  co_await AppliInitScheduler::Init();
  PreparePrefabSceneController();
  // Set only after Init has completed: if that throws, the flag stays false and the next load
  // tries the first start again.
  AppliInitialStatusManager::instance().isInitDone = true;
  OpenPage<TopPageScheduler>([](BaseUISceneContext& context) {
    context.transitionType = AppliEnum::PrefabSceneTransitionType::WHITE;
  });
}

void AppliController::PreparePrefabSceneController() {
  AppliUiChangeSceneManager::instance->SetAppliPrefabsSceneController(_appliPrefabsSceneController);
  _appliPrefabsSceneController->Init();
}

}  // namespace ostrel
