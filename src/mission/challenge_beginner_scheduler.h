// Opens the beginner panels on the first that is not yet complete.
#pragma once

#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct ChallengeBeginnerSceneContext : BaseUISceneContext {
  // Chosen afresh by the page's task, whatever the opener set.
  int initGroupId = 0;
};

class ChallengeBeginnerScheduler
    : public BaseChangeSceneTaskScheduler<ChallengeBeginnerSceneContext> {
 public:
  static constexpr char kPage[] =
      "misc/prefabs/page/challenge/beginner/challenge_beginner_content_prefab";

  SceneSettingData GetSceneSettingData() const override { return {kPage}; }

 protected:
  void Init() override;
};

}  // namespace ostrel
