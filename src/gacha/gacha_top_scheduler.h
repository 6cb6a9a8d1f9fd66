// Opens the gacha top page, on a given gacha or on the first that it lists.
#pragma once

#include <vector>

#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct GachaTopSceneContext : BaseUISceneContext {
  // 0, or a gacha that is not listed, focuses the first listed gacha.
  int initGachaId = 0;
  // The gachas that the server offers, in its order; filled before the page is built.
  std::vector<int> gachaIdList;
};

class GachaTopScheduler : public BaseChangeSceneTaskScheduler<GachaTopSceneContext> {
 public:
  static constexpr char kPage[] = "misc/prefabs/page/gacha/top/gacha_top_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
  void Init() override;
};

}  // namespace ostrel
