// Opens the exchange shop, on the tab of a given counter or on the first.
#pragma once

#include <memory>

#include "shell/page/base_task_object.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct ShopCommonInfoResponse;

struct ShopSceneContext : BaseUISceneContext {
  // The tab to open first; 0 for none. A pair that matches no tab opens the first.
  int shopId = 0;
  int shopCommonId = 0;
};

class ShopScheduler : public BaseChangeSceneTaskScheduler<ShopSceneContext> {
 public:
  static constexpr char kPage[] = "misc/prefabs/page/shop/shop_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
  void Init() override;
};

// Loads the player's purchases at every counter that is open, one after another.
class ShopTask : public BaseTaskObject {
 public:
  Task<> Enter() override;
  static Task<std::shared_ptr<ShopCommonInfoResponse>> ShopCommonInfoRequest(int shopId,
                                                                             int shopCommonId);
};

}  // namespace ostrel
