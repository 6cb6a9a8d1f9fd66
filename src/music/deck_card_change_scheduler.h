// Opens the page on which the card of one slot of a deck is chosen.
#pragma once

#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct DeckCardChangeSceneContext : BaseUISceneContext {
  int deckNo = 0;
  int position = 0;  // From 1 to 5.
};

class DeckCardChangeScheduler : public BaseChangeSceneTaskScheduler<DeckCardChangeSceneContext> {
 public:
  static constexpr char kPage[] =
      "misc/prefabs/page/card/deck_card_change/deck_card_change_content_prefab";

  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

}  // namespace ostrel
