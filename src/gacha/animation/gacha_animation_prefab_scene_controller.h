// The page after a draw, which hands the draw of its context to the animation that shows it.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class GachaAnimation;

class GachaAnimationPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(GachaAnimationPrefabSceneController, BasePrefabSceneController)

 private:
  Task<> OnCreate() override;
  Ref<GachaAnimation> _animation;
};

}  // namespace ostrel
