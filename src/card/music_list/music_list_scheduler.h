// Opens the song catalogue, which the menu leads to.
#pragma once

#include "shell/page/scene_scheduler.h"

namespace ostrel {

class MusicListScheduler : public BaseChangeSceneTaskScheduler<> {
 public:
  static constexpr char kPage[] = "misc/prefabs/page/music_list/music_list_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

}  // namespace ostrel
