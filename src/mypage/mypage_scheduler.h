// Opens the home page.
#pragma once

#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct MypageSceneContext : BaseUISceneContext {};

class MypageScheduler : public BaseChangeSceneTaskScheduler<MypageSceneContext> {
 public:
  SceneSettingData GetSceneSettingData() const override { return {PageName::kHome}; }
};

}  // namespace ostrel
