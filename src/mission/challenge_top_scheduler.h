// Opens the missions page on the tab of a kind, once the state of the pass, the achievements and
// the beginner panels is known.
#pragma once

#include "data/common/challenge_type.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct ChallengeTopSceneContext : BaseUISceneContext {
  // The page writes back the kind of the tab shown, so that going back returns to it.
  ChallengeDataUtil::ChallengeType initType = ChallengeDataUtil::ChallengeType::DAILY;
};

class ChallengeTopScheduler : public BaseChangeSceneTaskScheduler<ChallengeTopSceneContext> {
 public:
  static constexpr char kPage[] = "misc/prefabs/page/challenge/top/challenge_top_content_prefab";

  SceneSettingData GetSceneSettingData() const override { return {kPage}; }

 protected:
  void Init() override;
};

}  // namespace ostrel
