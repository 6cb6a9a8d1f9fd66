// Opens a live. Whoever starts one fills the context, chart included, and sets `clearHistory`.
#pragma once

#include "live/in_game_scene_context.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

class InGameScheduler : public BaseChangeSceneTaskScheduler<InGameSceneContext> {
 public:
  static constexpr char kPage[] = "misc/prefabs/page/ingame/ingame_main_content_prefab";

  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

}  // namespace ostrel
