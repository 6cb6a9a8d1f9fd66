/*
 * Runs the movie page: it silences the background music, loads and plays the movie, then leads to
 * whatever follows. MoveOn is reached from the player's end callback or directly after a failed
 * load, and both ways bring the music back.
 */
#include "shell/movie/movie_prefab_scene_controller.h"

#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "shell/movie/movie_play_component.h"
#include "shell/movie/movie_scheduler.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "shell/sound/appli_sound_manager.h"

namespace ostrel {

OSTREL_REGISTER(MoviePrefabSceneController, _moviePlayComponent);

Task<> MoviePrefabSceneController::OnCreate() {
  _context = GetSceneContext<MovieSceneContext>();
  AppliSoundManager::instance->PauseBgm();
  if (co_await _moviePlayComponent->Load(_context->movieFile)) {
    co_await _moviePlayComponent->Play(Bind(this, &MoviePrefabSceneController::MoveOn));
  } else {
    // Not awaited, so OnCreate can finish while MoveOn is still waiting for the page change.
    MoveOn();
  }
}

Task<> MoviePrefabSceneController::MoveOn() {
  AppliSoundManager::instance->ResumeBgm();
  // After a failed load, the change to this page is still under way.
  const auto pages = AppliUiChangeSceneManager::instance;
  constexpr auto kFinish = AppliUiChangeSceneManager::ChangeSceneStatus::FINISH;
  // The destroy token ends this wait if the page goes away first.
  co_await WaitUntil([&] { return pages->GetChangeSceneStatus() == kFinish; }, DestroyToken());

  // Only one way out is taken: a next scheduler wins over the callback, and going back is the last
  // resort.
  if (const SchedulerPtr next = _context->nextScheduler) {
    pages->ProcessScene(next, false, next->forceChangeScene);
  } else if (_context->onNextSceneProcess) {
    _context->onNextSceneProcess();
  } else {
    co_await pages->BackScene();
  }
}

}  // namespace ostrel
