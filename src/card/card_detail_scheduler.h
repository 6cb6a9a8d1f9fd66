// Opens the detail page of one of the player's cards, from which the player can leaf through the
// others of the list that led there.
#pragma once

#include "data/api/models/card_models.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct CardDetailSceneContext : BaseUISceneContext {
  // The master id of the card; the player holds one card of each.
  int cardId = 0;
  // In the order in which the opening screen showed them; empty for none.
  Rows<UserCardModel> userCardModelList;
};

class CardDetailScheduler : public BaseChangeSceneTaskScheduler<CardDetailSceneContext> {
 public:
  static constexpr char kPage[] = "misc/prefabs/page/card/detail/card_detail_main_content_prefab";

  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

}  // namespace ostrel
