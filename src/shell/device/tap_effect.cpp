/*
 * Makes its effects at Start() and then reuses them in turn, so a touch moves and restarts an
 * existing one.
 */
#include "shell/device/tap_effect.h"

#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas.h"

namespace ostrel {

OSTREL_REGISTER(TapEffect, _tapEffectPrefab, _objectPoolCount);

void TapEffect::Start() {
  for (int i = 0; i < _objectPoolCount; ++i) {
    _tapEffectQueue.push_back(_tapEffectPrefab->Clone(GetNode()));
  }
}

void TapEffect::Update() {
  if (!_isTapEffectEnable) return;
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) CreateTapEffect(touch.position);
  }
}

void TapEffect::CreateTapEffect(Vec2 touchPosition) {
  // The pool is empty before Start() has run, or with a count of 0.
  if (_tapEffectQueue.empty()) return;
  const Ref<Node> effect = _tapEffectQueue.front();
  _tapEffectQueue.pop_front();
  // Back to the end at once, even while it plays: with a pool of 3, the fourth touch restarts the
  // first effect.
  _tapEffectQueue.push_back(effect);
  effect->SetAnchoredPosition(ScreenToLocal(GetNode(), touchPosition));
  // Its animation starts afresh when it becomes active.
  effect->SetActive(false);
  effect->SetActive(true);
}

}  // namespace ostrel
