// Opens the top page of one "basic" event, once the player's state in it is known.
#pragma once

#include "mission/base_event_scene_context.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct EventBasicTopSceneContext : BaseEventSceneContext {};

class EventBasicTopPageScheduler : public BaseChangeSceneTaskScheduler<EventBasicTopSceneContext> {
 public:
  static constexpr char kPage[] =
      "misc/event/basic/common/prefabs/page/top/event_basic_top_content_prefab";

  SceneSettingData GetSceneSettingData() const override { return {kPage}; }

 protected:
  void Init() override;
};

}  // namespace ostrel
