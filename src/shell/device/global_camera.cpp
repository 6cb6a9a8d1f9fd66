/*
 * Makes a new tap effect in the world for each touch that has just begun, while the effect is
 * enabled.
 */
#include "shell/device/global_camera.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"

namespace ostrel {
namespace {

// A touch has no depth of its own, so ScreenToWorld() is given this one.
constexpr float kTapEffectDepth = 5;

}  // namespace

OSTREL_REGISTER(GlobalCamera, _camera, _tabEffectPrefab);

void GlobalCamera::Update() {
  if (!_isTapEffectEnable) return;
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase != TouchPhase::Began) continue;
    _tabEffectPrefab->Instantiate(GetNode())->SetWorldPosition(
        _camera->ScreenToWorld(touch.position, kTapEffectDepth));
  }
}

}  // namespace ostrel
