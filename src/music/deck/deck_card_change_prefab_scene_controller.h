// The page on which the card of one slot of a deck is chosen.
#pragma once

#include <vector>

#include "data/api/models/card_models.h"
#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class CardListCell;
class CardListComponent;
class CardListSwitchingButtonsComponent;
class ChangeCardUnit;
class ParameterChangeUnit;
struct DeckCardChangeSceneContext;

class DeckCardChangePrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(DeckCardChangePrefabSceneController, BasePrefabSceneController)

 private:
  Task<> OnCreate() override;
  void InitializeCardList();
  void UpdateCardList();

  void OnChangeCardListSetting();
  void OnClickCard(CardListCell& cell);
  void OnLongTapCard(CardListCell& cell);
  // Without a chosen card it empties the slot.
  Task<> OnClickDeside();

  Ref<ChangeCardUnit> _beforeChangeCardUnit;
  Ref<ChangeCardUnit> _afterChangeCardUnit;
  // In the order of the attributes.
  std::vector<Ref<ParameterChangeUnit>> _paramChangeUnitList;
  Ref<CardListComponent> _cardListComponent;
  Ref<CardListSwitchingButtonsComponent> _listSetting;

  std::shared_ptr<DeckCardChangeSceneContext> _context;
  Row<UserDeckModel> _userDeckModel;
  // Null for an empty slot, and while nothing is chosen.
  Row<UserCardModel> _beforeUserCardModel;
  Row<UserCardModel> _afterUserCardModel;
  bool _isSending = false;
};

}  // namespace ostrel
