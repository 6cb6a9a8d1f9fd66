// Opens the paid shop, on the tab of a product type when one is asked for.
#pragma once

#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct ShopPaySceneContext : BaseUISceneContext {
  // The product type of the first tab; 0 for the first tab there is.
  int typeId = 0;
};

class ShopPayScheduler : public BaseChangeSceneTaskScheduler<ShopPaySceneContext> {
 public:
  static constexpr char kPage[] = "misc/prefabs/page/shop/pay/shop_pay_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

}  // namespace ostrel
