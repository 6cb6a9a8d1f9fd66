// Every card that the player owns, in the card grid under its setting buttons. A tap opens the
// card's detail over the list, which can leaf through the cards in the order shown.
#pragma once

#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class CardListCell;
class CardListComponent;
class CardListSwitchingButtonsComponent;

class CardListPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(CardListPrefabSceneController, BasePrefabSceneController)

 private:
  Task<> OnCreate() override;

  void OnChangeCardListSetting();
  void OnClickCard(CardListCell& cell);
  void ShowCardDetail(CardListCell& cell);

  Ref<CardListComponent> _cardListComponent;
  Ref<CardListSwitchingButtonsComponent> _listSetting;
};

}  // namespace ostrel
