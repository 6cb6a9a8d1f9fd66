// The page that plays one movie. A movie that cannot be loaded counts as ended.
#pragma once

#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class MoviePlayComponent;
struct MovieSceneContext;

class MoviePrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(MoviePrefabSceneController, BasePrefabSceneController)

  Task<> OnCreate() override;
  Task<> MoveOn();

  Ref<MoviePlayComponent> _moviePlayComponent;
  std::shared_ptr<MovieSceneContext> _context;
};

}  // namespace ostrel
