// The scheduler of a page: which template it is, what it is given, and the tasks that come first.
//
//   class TalkScheduler : public BaseChangeSceneTaskScheduler<TalkSceneContext> {
//     SceneSettingData GetSceneSettingData() const override { return {"misc/…/talk_prefab"}; }
//     void Init() override { AddTask<TalkListTask>({.talkRoomId = GetSceneContext()->roomId}); }
//   };
//
//   OpenPage<TalkScheduler>([&](TalkSceneContext& context) { context.roomId = roomId; });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/ref.h"
#include "shell/page/base_task_scheduler.h"
#include "shell/page/scene_context.h"

namespace ostrel {

class Node;

class BaseSceneTaskScheduler : public BaseTaskScheduler {
 public:
  virtual SceneSettingData GetSceneSettingData() const = 0;
  virtual std::string GetSchedulerName() const { return {}; }
  std::string SceneName() const { return GetSceneSettingData().sceneName; }

  std::shared_ptr<BaseUISceneContext> sceneContext;
  bool recordHistory = true;
  bool clearHistory = false;
  // With `clearHistory`: not again when this scheduler is shown a second time.
  bool isOnlyClearHistoryAtFirstTime = false;
  bool isStopVoice = true;
  // Called when this stacked page is removed by going back.
  std::function<void()> popSceneCallBack;

  // These three are set by the page change.
  Ref<Node> mainContent;
  bool addScene = false;
  bool forceChangeScene = false;

 protected:
  void Init() override {}
};

using SchedulerPtr = std::shared_ptr<BaseSceneTaskScheduler>;

template <class TSceneContext = BaseUISceneContext>
class BaseChangeSceneTaskScheduler : public BaseSceneTaskScheduler {
 public:
  using Context = TSceneContext;

  BaseChangeSceneTaskScheduler() { sceneContext = std::make_shared<Context>(); }

  // Null when a context of another type has been put in its place.
  std::shared_ptr<Context> GetSceneContext() const {
    return std::dynamic_pointer_cast<Context>(sceneContext);
  }

 protected:
  template <class T, class... Args>
  void AddTask(Args&&... args) {
    const auto task = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (requires { task->context; }) task->context = GetSceneContext();
    taskList.push_back(task);
  }

  // Lets the body of a RequestTask be written in braces.
  template <class T>
  void AddTask(typename T::Body body) {
    taskList.push_back(std::make_shared<T>(std::move(body)));
  }
};

enum class PageOpening {
  Replace,
  // Over the page shown, which comes back as it was left.
  Stack,
  // Replaces, even when it is the page shown.
  Rebuild,
};

// Short for AppliUiChangeSceneManager::ProcessScene.
void OpenPage(SchedulerPtr scheduler, PageOpening opening = PageOpening::Replace);

template <class Scheduler>
void OpenPage(PageOpening opening = PageOpening::Replace) {
  OpenPage(std::make_shared<Scheduler>(), opening);
}

// `fill` is given the new scheduler's context, within this call.
template <class Scheduler, std::invocable<typename Scheduler::Context&> Fill>
void OpenPage(Fill fill, PageOpening opening = PageOpening::Replace) {
  const auto scheduler = std::make_shared<Scheduler>();
  fill(*scheduler->GetSceneContext());
  OpenPage(scheduler, opening);
}

}  // namespace ostrel
