// Opens the page that plays one movie and then moves on.
#pragma once

#include <functional>
#include <string>

#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct MovieSceneContext : BaseUISceneContext {
  std::string movieFile;
  // What follows is the first of these that is set, and otherwise the page before.
  SchedulerPtr nextScheduler;
  std::function<void()> onNextSceneProcess;
};

class MovieScheduler : public BaseChangeSceneTaskScheduler<MovieSceneContext> {
 public:
  SceneSettingData GetSceneSettingData() const override {
    return {"misc/prefabs/page/movie/movie_content_prefab"};
  }
};

}  // namespace ostrel
