// The page on which the decks are edited, without a song.
#pragma once

#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class BaseFocusOnScrollView;
struct CardDeckSceneContext;

class CardDeckPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(CardDeckPrefabSceneController, BasePrefabSceneController)

 private:
  Task<> OnCreate() override;
  void UpdateDeck();
  void OnChangeDeck(int index);
  void OnSelectedOtherDeck(int deckNo);

  Ref<BaseFocusOnScrollView> _scroll;

  std::shared_ptr<CardDeckSceneContext> _context;
};

}  // namespace ostrel
