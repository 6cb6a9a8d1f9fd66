/*
 * Carries a page request from start to finish. ProcessScheduler takes the request and starts the
 * scheduler's tasks, Update drives them once a frame, and when they are done ChangeScene swaps the
 * template, lifts the curtain and writes the history. A later request cancels the token of the one
 * before, so code that has waited checks its token before it touches shared state. _scheduler is
 * the page being changed to, or the one shown when a change is given up. Going back either pops a
 * stacked page or sends the earlier scheduler down the same path.
 */
#include "shell/page/appli_ui_change_scene_manager.h"

#include "engine/core/scoped.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "service/resources/appli_resource_manager.h"
#include "shell/notification/appli_notification_manager.h"
#include "shell/overlay/appli_indicator_manager.h"
#include "shell/page/appli_prefabs_scene_controller.h"
#include "shell/page/appli_ui_view_transition_manager.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shell/page/load_template.h"
#include "shell/page/shell_destinations.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/sound/appli_sound_manager.h"
#include "shell/view/appli_ui_view_manager.h"

namespace ostrel {

using AppliEnum::PrefabSceneTransitionType;

OSTREL_REGISTER(AppliUiChangeSceneManager);

void OpenPage(SchedulerPtr scheduler, PageOpening opening) {
  AppliUiChangeSceneManager::instance->ProcessScene(
      std::move(scheduler), opening == PageOpening::Stack, opening == PageOpening::Rebuild);
}

void AppliUiChangeSceneManager::ProcessScene(SchedulerPtr scheduler, bool addScene,
                                             bool forceChangeScene, ChangeSceneMode sceneMode) {
  ProcessScheduler(std::move(scheduler), addScene, forceChangeScene, sceneMode);
}

Task<> AppliUiChangeSceneManager::ProcessScheduler(SchedulerPtr scheduler, bool addScene,
                                                   bool forceChangeScene,
                                                   ChangeSceneMode sceneMode) {
  if (sceneMode == ChangeSceneMode::ENGINE_SCENE) {
    if (!Scene::IsLoaded(kMainScene)) LoadMainScene(Scene::LoadMode::Replace);
    GetController()->Reset();
  }
  AppliNotificationManager::instance->Restart();
  AppliNotificationManager::instance->HideAll();

  const std::string name = scheduler->SceneName();
  // A blank name is not compared, so such a request goes through. A refusal returns before the
  // token is renewed and so does not cancel a change under way.
  if (!forceChangeScene && !IsBlank(name) && name == GetController()->GetCurrentSceneName()) {
    _changeSceneStatus = ChangeSceneStatus::FINISH;
    co_return;
  }

  AppliIndicatorManager::Show(false);
  if (scheduler->isStopVoice) AppliSoundManager::instance->StopVoice();

  const CancellationToken request = _request.Renew();
  _changeSceneStatus = ChangeSceneStatus::START;
  _addScene = scheduler->addScene = addScene;
  scheduler->forceChangeScene = forceChangeScene;
  // A scheduler that is used again may carry an old status. Update runs while the curtain falls,
  // and a leftover DONE would make it swap the page too early.
  scheduler->Clear();
  _scheduler = scheduler;
  CurrentSceneName = name;

  // With preloadTransision the curtain falls before the tasks run. Otherwise the old page stays in
  // view during the tasks, and SwapTemplate lowers the curtain after them.
  if (scheduler->sceneContext && scheduler->sceneContext->preloadTransision) {
    co_await ShowTransition();
  }
  // A newer request may have come during the wait. _scheduler is then its scheduler, and this one
  // must not start.
  if (request.IsCancelled()) co_return;
  try {
    // Process builds the task list at once, so an error in Init surfaces here, before Update has a
    // task to watch.
    scheduler->Process();
  } catch (...) {
    GiveUpChange();
    throw;
  }
}

void AppliUiChangeSceneManager::Update() {
  // A task may ask for another page, which replaces the member.
  const SchedulerPtr scheduler = _scheduler;
  if (!scheduler) return;
  scheduler->Update();
  // If the update led to another request, the state belongs to that one and this scheduler's
  // result no longer counts.
  if (scheduler != _scheduler) return;

  if (scheduler->IsStalled()) {
    GiveUpChange();
  } else if (scheduler->IsFinished()) {
    // Takes the status from DONE back to NONE. The swap lasts several frames, and each of them
    // would otherwise start ChangeScene again.
    scheduler->Clear();
    ChangeScene();
  }
}

Task<> AppliUiChangeSceneManager::ChangeScene() {
  const SchedulerPtr scheduler = _scheduler;
  const CancellationToken request = _request.Token();
  try {
    co_await SwapTemplate(scheduler, request);
  } catch (...) {
    // After a cancellation _scheduler is the newer request's, and giving up here would abort that
    // change instead of this one.
    if (!request.IsCancelled()) GiveUpChange();
    throw;
  }

  // When the page has asked for another, the curtain and the indicator are that request's.
  if (!request.IsCancelled()) co_await CloseTransition();
  // Done even when the request is cancelled: the page has been made by now, and the way back has
  // to lead to it.
  RecordInHistory(scheduler);
  if (request.IsCancelled()) co_return;
  _changeSceneStatus = ChangeSceneStatus::FINISH;
  AppliIndicatorManager::Hide(true);
  // The page left behind has gone by now.
  ResourceManager::ReleaseUnusedAssets();
}

Task<> AppliUiChangeSceneManager::SwapTemplate(SchedulerPtr scheduler, CancellationToken request) {
  AppliIndicatorManager::Show(false);
  if (scheduler->sceneContext && !scheduler->sceneContext->preloadTransision) {
    co_await ShowTransition();
    request.ThrowIfCancelled();
  }
  _changeSceneStatus = ChangeSceneStatus::CHANGING;
  // The host registers itself through SetAppliPrefabsSceneController, and the steps below cannot
  // do without it.
  co_await WaitUntil([this] { return static_cast<bool>(GetController()); }, request);

  AppliUiPopupManager::CloseAll();
  AppliUiViewManager::instance->CloseAllView();
  co_await AppliResourceManager::UnloadAssetBundle(true, false);
  const auto source = co_await LoadTemplate(scheduler->SceneName());
  auto page = co_await Template::InstantiateGradually(source);
  // The last check before the host is touched. A request overtaken while the template loads leaves
  // the old page in place.
  request.ThrowIfCancelled();

  const auto host = GetController();
  // From here the host takes the new page, so a later failure must not put the page left behind
  // back into the history.
  _leftByGoingBack = nullptr;
  scheduler->mainContent = host->CreateMainContent(std::move(page));
  host->SetPadding(
      scheduler->mainContent->GetComponent<BasePrefabSceneController>()->SafeAreaType());
  // There is no wait between the last token check and this read, so _addScene is still the value
  // of this request.
  co_await (_addScene ? host->AddScene(scheduler) : host->ChangeScene(scheduler));
}

// Clears before it adds, so a page that empties the history becomes its first entry. With
// isOnlyClearHistoryAtFirstTime the flag is dropped on the scheduler itself, and a later use of
// the same object keeps the history.
void AppliUiChangeSceneManager::RecordInHistory(const SchedulerPtr& scheduler) {
  if (scheduler->clearHistory) {
    GetController()->ClearSceneHistory();
    if (scheduler->isOnlyClearHistoryAtFirstTime) scheduler->clearHistory = false;
  }
  if (scheduler->recordHistory) GetController()->AddHistory(scheduler);
}

void AppliUiChangeSceneManager::GiveUpChange() {
  const auto host = GetController();
  // A page whose creation failed is on screen all the same, and the way back starts from it.
  if (_scheduler == host->GetCurrentScheduler()) RecordInHistory(_scheduler);
  // The exchange empties the field, so a second failure cannot add the page twice.
  if (_leftByGoingBack) host->AddHistory(std::exchange(_leftByGoingBack, nullptr));

  // Has to come before the next line, which would otherwise have the shown page's scheduler
  // cleared. It also resets the stalled flag, so Update does not give up again.
  _scheduler->Clear();
  _scheduler = host->GetCurrentScheduler();
  CurrentSceneName = host->GetCurrentSceneName();
  _changeSceneStatus = ChangeSceneStatus::FINISH;
  AppliIndicatorManager::Hide(true);
  CloseTransition();
}

Task<> AppliUiChangeSceneManager::BackScene() {
  if (_isPopping) co_return;
  const auto host = GetController();
  const SchedulerPtr shown = host->GetCurrentScheduler();

  if (const SchedulerPtr back = host->GetAndRemoveBackSceneSchedule()) {
    CurrentSceneName = back->SceneName();
    // A stacked page is simply taken off the one below. A page that had replaced its predecessor
    // needs that one built again from its scheduler, tasks included.
    if (shown && shown->addScene) {
      co_await PopStackedPage(back);
    } else {
      _leftByGoingBack = shown;
      RebuildPage(back);
    }
    co_return;
  }

  const std::string name = host->GetCurrentSceneName();
  // These two are where the way back ends. From another page without history the home page opens,
  // with its tasks run before the curtain falls.
  if (name == PageName::kHome || name == PageName::kTitle) co_return;
  const SchedulerPtr home = MakeHomeScheduler();
  home->sceneContext->preloadTransision = false;
  ProcessScene(home);
}

Task<> AppliUiChangeSceneManager::PopStackedPage(SchedulerPtr back) {
  // Holds until the coroutine ends, by an exception too, so repeated presses of back during the
  // pop do nothing.
  const ScopedFlag popping(_isPopping);
  const CancellationToken request = _request.Renew();
  co_await AppliUiViewTransitionManager::instance->Show(PrefabSceneTransitionType::TYPE_SIMPLE);
  request.ThrowIfCancelled();
  _scheduler = back;
  RunGuarded([&] { GetController()->PopScene(back); });
  if (!request.IsCancelled()) co_await CloseTransition();
}

void AppliUiChangeSceneManager::RebuildPage(const SchedulerPtr& back) {
  _addScene = false;
  _scheduler = back;
  back->Clear();
  // A page that emptied the history when first opened must not do so now, or the older pages would
  // be lost to the next step back.
  back->clearHistory = false;
  // It is still in the history; only the home page empties that as it opens.
  back->recordHistory = back->SceneName() == PageName::kHome;
  back->sceneContext->transitionType = PrefabSceneTransitionType::TYPE_SIMPLE;
  ProcessScene(back);
}

Task<> AppliUiChangeSceneManager::ShowTransition() {
  // Without a context no transition type is known, so the caller goes on with no curtain.
  if (!_scheduler || !_scheduler->sceneContext) return {};
  return AppliUiViewTransitionManager::instance->Show(_scheduler->sceneContext->transitionType);
}

Task<> AppliUiChangeSceneManager::CloseTransition() {
  return AppliUiViewTransitionManager::instance->Close();
}

PrefabSceneTransitionType AppliUiChangeSceneManager::GetTransitionType(std::string_view) {
  return PrefabSceneTransitionType::TYPE_SIMPLE;
}

bool AppliUiChangeSceneManager::IsChangeSceneFinished() const {
  // True as well while the curtain falls before the tasks: the status is then NONE, although
  // GetChangeSceneStatus already says START.
  return !IsSceneChanging() && !(_scheduler && _scheduler->IsError());
}

bool AppliUiChangeSceneManager::IsSceneChanging() const {
  return _scheduler && _scheduler->status == BaseTaskScheduler::STATUS_PROCESSING;
}

bool AppliUiChangeSceneManager::IsCurrentSceneNotificationDisplay() const {
  return GetController() && GetController()->IsCurrentMainContentNotificationDisplay();
}

}  // namespace ostrel
