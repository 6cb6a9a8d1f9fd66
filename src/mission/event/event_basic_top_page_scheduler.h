// Opens the top page of one "basic" event, once the player's state in it is known.
#pragma once

#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct EventBasicTopSceneContext : BaseUISceneContext {
  int eventId = 0;
};

class EventBasicTopPageScheduler : public BaseChangeSceneTaskScheduler<EventBasicTopSceneContext> {
 public:
  static constexpr char kPage[] =
      "misc/event/basic/common/prefabs/page/top/event_basic_top_content_prefab";

  SceneSettingData GetSceneSettingData() const override { return {kPage}; }

 protected:
  void Init() override;
};

}  // namespace ostrel
