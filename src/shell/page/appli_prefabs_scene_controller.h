// The page host: it owns the page objects, stacked or alone, and the history for going back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

class BasePrefabSceneController;

class AppliPrefabsSceneController : public Component {
  OSTREL_COMPONENT(AppliPrefabsSceneController, Component)

 public:
  void Init();
  // Forgets the current scheduler and the history.
  void Reset();

  Ref<Node> GetRoot() const { return _root; }
  Ref<Node> GetContentRoot() const { return _contentRoot; }
  const SchedulerPtr& GetCurrentScheduler() const { return _currentScheduler; }
  // Empty before the first page.
  std::string GetCurrentSceneName() const;
  Ref<BasePrefabSceneController> GetCurrentPage() const;
  bool IsCurrentMainContentNotificationDisplay() const;

  Ref<Node> CreateMainContent(std::shared_ptr<Node> page);
  // Both put the scheduler's `mainContent` on top and create it: in place of all pages, or over
  // them.
  Task<> ChangeScene(SchedulerPtr scheduler);
  Task<> AddScene(SchedulerPtr scheduler);
  void PopScene(SchedulerPtr nextScheduler);

  int GetHistoryCount() const { return static_cast<int>(_sceneHistory.size()); }
  void AddHistory(SchedulerPtr scheduler);
  // Drops the last entry and gives the one before it, which stays. Null when there is none.
  SchedulerPtr GetAndRemoveBackSceneSchedule();
  void ClearSceneHistory() { _sceneHistory.clear(); }

  void SetPadding(AppliEnum::SceneSafeAreaType type);

 private:
  struct HeldPage {
    Ref<Node> content;
    SchedulerPtr scheduler;
  };

  Task<> CreateOnTop(SchedulerPtr scheduler);

  Ref<Node> _root;
  Ref<Node> _contentRoot;
  // The oldest page is dropped when one is stacked over more than this many.
  int _maxSceneListCount = 5;

  Ref<Node> _currentMainContent;
  SchedulerPtr _currentScheduler;
  // Both oldest first.
  std::vector<HeldPage> _sceneList;
  std::vector<SchedulerPtr> _sceneHistory;
  std::optional<AppliEnum::SceneSafeAreaType> _currentSafeAreaType;
};

}  // namespace ostrel
