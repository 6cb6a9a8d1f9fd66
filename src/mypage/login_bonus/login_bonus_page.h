// Shows the pending login bonuses, each card over the one before, and then goes home.
#pragma once

#include <queue>

#include "data/api/models/home_models.h"
#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

struct DTOLoginBonus;

class LoginBonusPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(LoginBonusPrefabSceneController, BasePrefabSceneController)

  Task<> OnCreate() override;
  Task<> PlayNext();
  Task<> ShowCard(std::shared_ptr<const DTOLoginBonus> bonus, int day);
  void OnEndAllLoginBonus();

  std::queue<Row<UserLoginBonusModel>> _playList;
  bool _isBuildingCard = false;
};

}  // namespace ostrel
