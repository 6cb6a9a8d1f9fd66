// Opens the page on which the decks are edited.
#pragma once

#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct CardDeckSceneContext : BaseUISceneContext {
  int deckNo = 0;  // 0 for the first deck. The page writes the one in focus back.
};

class CardDeckScheduler : public BaseChangeSceneTaskScheduler<CardDeckSceneContext> {
 public:
  static constexpr char kPage[] = "misc/prefabs/page/card/deck/card_deck_content_prefab";

  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

}  // namespace ostrel
