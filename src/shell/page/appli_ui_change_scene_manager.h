// Changes pages: runs the new page's tasks, swaps the templates behind a curtain, and goes back.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/singleton_component.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

class AppliPrefabsSceneController;

// There is no queue: the latest request wins, and an earlier one stops at its next step. A change
// whose task or template fails is given up, and the player stays on the page shown.
class AppliUiChangeSceneManager : public SingletonComponent<AppliUiChangeSceneManager> {
  OSTREL_COMPONENT(AppliUiChangeSceneManager, Component)

 public:
  enum class ChangeSceneStatus { START, CHANGING, FINISH };
  using ChangeSceneMode = AppliEnum::ChangeSceneMode;

  // A request for the page shown is refused, unless it is forced.
  void ProcessScene(SchedulerPtr scheduler, bool addScene = false, bool forceChangeScene = false,
                    ChangeSceneMode sceneMode = ChangeSceneMode::PREFAB_SCENE);
  // The same, ending when the scheduler has been started.
  Task<> ProcessScheduler(SchedulerPtr scheduler, bool addScene, bool forceChangeScene,
                          ChangeSceneMode sceneMode);
  // With no history it opens the home page.
  Task<> BackScene();

  Task<> ShowTransition();
  Task<> CloseTransition();
  static AppliEnum::PrefabSceneTransitionType GetTransitionType(std::string_view sceneName);

  // These two look at the tasks only; the status also covers the curtain and the swap.
  bool IsChangeSceneFinished() const;
  bool IsSceneChanging() const;
  ChangeSceneStatus GetChangeSceneStatus() const { return _changeSceneStatus; }
  bool IsCurrentSceneNotificationDisplay() const;
  const SchedulerPtr& currentSceneScheduler() const { return _scheduler; }

  Ref<AppliPrefabsSceneController> GetController() const { return _appliPrefabsSceneController; }
  void SetAppliPrefabsSceneController(Ref<AppliPrefabsSceneController> host) {
    _appliPrefabsSceneController = std::move(host);
  }

  // The page being shown, or being changed to.
  std::string CurrentSceneName;

 private:
  void Update() override;
  Task<> ChangeScene();
  Task<> SwapTemplate(SchedulerPtr scheduler, CancellationToken request);
  void RecordInHistory(const SchedulerPtr& scheduler);
  Task<> PopStackedPage(SchedulerPtr back);
  void RebuildPage(const SchedulerPtr& back);
  void GiveUpChange();

  SchedulerPtr _scheduler;
  bool _addScene = false;
  ChangeSceneStatus _changeSceneStatus = ChangeSceneStatus::START;
  Ref<AppliPrefabsSceneController> _appliPrefabsSceneController;
  // Renewed by each accepted request.
  CancellationSource _request;
  // The page that is being left by going back, which has already lost its place in the history.
  SchedulerPtr _leftByGoingBack;
  bool _isPopping = false;
};

}  // namespace ostrel
