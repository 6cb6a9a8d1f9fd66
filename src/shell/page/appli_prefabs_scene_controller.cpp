/*
 * Keeps two separate lists: the live pages, stacked, and the schedulers to go back to. A page is
 * attached by CreateMainContent, then ChangeScene or AddScene puts it on the stack through
 * CreateOnTop, and PopScene uncovers the one below. Stacking a page does not enter it in the
 * history; that takes a call of AddHistory.
 */
#include "shell/page/appli_prefabs_scene_controller.h"

#include "engine/core/asset.h"
#include "engine/core/completion_source.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "engine/ui/safe_area.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shell/page/safe_area_padding.h"

namespace ostrel {
namespace {

Ref<BasePrefabSceneController> PageOf(const Ref<Node>& content) {
  return content ? content->GetComponent<BasePrefabSceneController>() : nullptr;
}

}  // namespace

OSTREL_REGISTER(AppliPrefabsSceneController, _root, _contentRoot, _maxSceneListCount);

void AppliPrefabsSceneController::Init() {
  _sceneList.clear();
  ClearSceneHistory();
}

// The stack and the current content stay, so GetCurrentPage still answers afterwards while the
// scene name is empty.
void AppliPrefabsSceneController::Reset() {
  _currentScheduler = nullptr;
  ClearSceneHistory();
}

std::string AppliPrefabsSceneController::GetCurrentSceneName() const {
  return _currentScheduler ? _currentScheduler->SceneName() : "";
}

Ref<BasePrefabSceneController> AppliPrefabsSceneController::GetCurrentPage() const {
  return PageOf(_currentMainContent);
}

bool AppliPrefabsSceneController::IsCurrentMainContentNotificationDisplay() const {
  const auto page = GetCurrentPage();
  return page && page->showNotification();
}

Ref<Node> AppliPrefabsSceneController::CreateMainContent(std::shared_ptr<Node> page) {
  // Checked on entry, because CreateOnTop and PopScene use the page component without a null
  // check.
  if (!page->GetComponent<BasePrefabSceneController>()) {
    throw AssetError("the root of " + page->Name() + " has no BasePrefabSceneController");
  }
  return Node::Attach(std::move(page), _contentRoot);
}

Task<> AppliPrefabsSceneController::ChangeScene(SchedulerPtr scheduler) {
  // The pages left behind are freed once the next is made, which may take it several frames.
  const CompletionSource<> made;
  // The exchange empties the stack first, so the new page becomes its only entry while the old
  // ones are told what to wait for.
  for (const HeldPage& held : std::exchange(_sceneList, {})) {
    if (const auto page = PageOf(held.content)) page->Destroy(made.GetTask());
  }
  // Completes the task even when creating the page throws; otherwise the old pages would wait for
  // it without end.
  const ScopeExit release([made] { made.SetResult(); });
  if (scheduler->SceneName() == PageName::kHome) ClearSceneHistory();
  co_await CreateOnTop(std::move(scheduler));
}

Task<> AppliPrefabsSceneController::AddScene(SchedulerPtr scheduler) {
  // Tested before the new page is pushed: with a limit of 5, a sixth page still fits, and a
  // seventh drops the oldest, so at most six are alive.
  if (std::ssize(_sceneList) > _maxSceneListCount) {
    _sceneList.front().content->Destroy();
    _sceneList.erase(_sceneList.begin());
    // Nothing lies below it any more, so going back from it must build a page anew.
    _sceneList.front().scheduler->addScene = false;
  }
  for (const HeldPage& held : _sceneList) held.content->SetActive(false);
  return CreateOnTop(std::move(scheduler));
}

Task<> AppliPrefabsSceneController::CreateOnTop(SchedulerPtr scheduler) {
  // The current scheduler and content are set before Create runs, so a page that asks for them
  // while it is being made finds its own. `mainContent` must be filled in by then.
  _currentScheduler = scheduler;
  _currentMainContent = scheduler->mainContent;
  _sceneList.push_back({_currentMainContent, scheduler});
  return GetCurrentPage()->Create(scheduler->sceneContext, scheduler->GetSceneSettingData());
}

void AppliPrefabsSceneController::PopScene(SchedulerPtr nextScheduler) {
  // The last page stays, since nothing would lie below it.
  if (_sceneList.size() < 2) return;
  // A copy, as the scheduler's callback is still needed after the entry has left the stack.
  const HeldPage removed = _sceneList.back();
  _sceneList.pop_back();
  removed.content->Destroy();

  const Ref<Node> below = _sceneList.back().content;
  below->SetActive(true);
  PageOf(below)->FromBackScenePopup();
  // Runs when the page below is active again, but GetCurrentScheduler still gives the one from
  // before the pop.
  if (removed.scheduler->popSceneCallBack) removed.scheduler->popSceneCallBack();

  // Taken from the argument and not from the stack, so the caller must pass a scheduler whose
  // content is the uncovered page.
  _currentMainContent = nextScheduler->mainContent;
  _currentScheduler = std::move(nextScheduler);
}

void AppliPrefabsSceneController::AddHistory(SchedulerPtr scheduler) {
  const std::string name = scheduler->SceneName();
  // The title page is never recorded, so going back cannot lead to it.
  if (name == PageName::kTitle) return;
  // A page that follows itself replaces its entry: Home, Shop and Shop again leave Home and the
  // newer Shop.
  if (!_sceneHistory.empty() && _sceneHistory.back()->SceneName() == name) _sceneHistory.pop_back();

  if (!_sceneHistory.empty()) {
    // The entry left behind takes over the transition of the page that follows it, and so carries
    // it when the player goes back.
    auto& previous = _sceneHistory.back()->sceneContext;
    if (!previous) previous = std::make_shared<BaseUISceneContext>();
    previous->transitionType = scheduler->sceneContext ? scheduler->sceneContext->transitionType
                                                       : AppliEnum::PrefabSceneTransitionType::NONE;
  }
  _sceneHistory.push_back(std::move(scheduler));
}

SchedulerPtr AppliPrefabsSceneController::GetAndRemoveBackSceneSchedule() {
  // A single entry is dropped as well, which leaves the history empty and the answer null.
  if (!_sceneHistory.empty()) _sceneHistory.pop_back();
  return _sceneHistory.empty() ? nullptr : _sceneHistory.back();
}

void AppliPrefabsSceneController::SetPadding(AppliEnum::SceneSafeAreaType type) {
  const auto padding = _contentRoot->GetComponent<SafeArea>();
  // Without a SafeArea the type is not remembered, so a later call with the same type tries again.
  if (!padding || _currentSafeAreaType == type) return;
  ApplySafeAreaType(*padding, type);
  _currentSafeAreaType = type;
}

}  // namespace ostrel
