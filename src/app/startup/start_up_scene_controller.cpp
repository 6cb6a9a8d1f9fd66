/*
 * Starts the main scene beside the splash, and unloads the splash when its animation ends. Two
 * shared flags tell other code that the splash has started and ended.
 */
#include "app/startup/start_up_scene_controller.h"

#include "app/startup/shipped_scenes.h"
#include "engine/anim/animator.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "shell/appli_initial_status_manager.h"
#include "shell/page/shell_destinations.h"

namespace ostrel {
namespace {

constexpr int kFramesPerSecond = 60;

}  // namespace

OSTREL_REGISTER(StartUpSceneController, _animator, OnAnimationEnd, OnClickSkipMask);

Task<> StartUpSceneController::Begin() {
  AppliInitialStatusManager::instance().isSplashAnimationStarted = true;
  Time::SetTargetFrameRate(kFramesPerSecond);
  co_await NextFrame();
  // Additive, since Replace would take away the splash that is still playing.
  LoadMainScene(Scene::LoadMode::Additive);
}

void StartUpSceneController::OnAnimationEnd() {
  // A second call returns here, so the scene is unloaded once.
  if (std::exchange(_isEnd, true)) return;
  Scene::Unload(kStartUpScene);
  AppliInitialStatusManager::instance().isSplashScreenEnd = true;
}

}  // namespace ostrel
