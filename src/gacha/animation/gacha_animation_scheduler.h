// What opens the page after a draw: the draw it shows, handed on in its context.
#pragma once

#include <string>
#include <vector>

#include "data/api/models/reward_models.h"
#include "data/saves/local_save_gacha_draw.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct GachaAnimationSceneContext : BaseUISceneContext {
  int gachaId = 0;
  int detailId = 0;
  bool isFree = false;
  Rows<RewardModel> rewards;
  // Of a draw that waits for its commit; empty otherwise.
  std::string transactionId;
  // The cards of this draw that were new or rose, as the store recorded them when it was drawn.
  std::vector<GachaDrawSkillUp> skillUps;
};

class GachaAnimationScheduler : public BaseChangeSceneTaskScheduler<GachaAnimationSceneContext> {
 public:
  SceneSettingData GetSceneSettingData() const override { return {PageName::kGachaAnimation}; }
};

}  // namespace ostrel
