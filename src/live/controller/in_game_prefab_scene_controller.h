// The page of a live. It puts the stage and the head-up display together, and leaves when told.
#pragma once

#include "live/in_game_scene_context.h"
#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class MusicGameController;
class MusicUIController;

class InGamePrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(InGamePrefabSceneController, BasePrefabSceneController)

 protected:
  Task<> OnCreate() override;
  Task<> PlayBgm() override;
  void OnDestroy() override;

 private:
  void CameraSetting();
  void OnGameEnd();

  std::shared_ptr<InGameSceneContext> _context;
  Ref<MusicGameController> _gameController;
  Ref<MusicUIController> _ui;
};

}  // namespace ostrel
