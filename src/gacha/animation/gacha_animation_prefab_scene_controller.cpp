/*
 * On creation, takes the scene's context, or a default one when there is none, and waits for the
 * animation to be initialized with it before the intro is started.
 */
#include "gacha/animation/gacha_animation_prefab_scene_controller.h"

#include <memory>

#include "engine/scene/register.h"
#include "gacha/animation/gacha_animation.h"
#include "gacha/animation/gacha_animation_scheduler.h"

namespace ostrel {

OSTREL_REGISTER(GachaAnimationPrefabSceneController, _animation);

Task<> GachaAnimationPrefabSceneController::OnCreate() {
  auto context = GetSceneContext<GachaAnimationSceneContext>();
  if (!context) context = std::make_shared<GachaAnimationSceneContext>();
  co_await _animation->Initialize({.context = context}, DestroyToken());
  _animation->StartIntroAnimation();
}

}  // namespace ostrel
