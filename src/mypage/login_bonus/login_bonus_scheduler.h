// Opens the page that shows the pending login bonuses.
#pragma once

#include "data/api/models/home_models.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct LoginBonusSceneContext : BaseUISceneContext {
  // In the order of showing.
  Rows<UserLoginBonusModel> loginBonusDataList;
};

class LoginBonusScheduler : public BaseChangeSceneTaskScheduler<LoginBonusSceneContext> {
 public:
  SceneSettingData GetSceneSettingData() const override {
    return {"misc/prefabs/page/loginbonus/loginbonus_content_prefab"};
  }
};

}  // namespace ostrel
