/*
 * Runs an animation from start to end: a start stores the end callback, shows the node and marks
 * it as animating, then passes a trigger or number to the animator. The end comes from an
 * animation event or from the timer, and both go through AnimationEnd. Named events reach their
 * callbacks through a map by key.
 */
#include "widgets/animation_controller.h"

#include <stdexcept>

#include "engine/anim/animator.h"
#include "engine/core/timer.h"
#include "engine/scene/register.h"
#include "widgets/sound_effect.h"

namespace ostrel {

OSTREL_REGISTER(AnimationController, isHideOnEnd, isDestroyOnEnd, _time, AnimationEnd, PlaySeByName,
                CustomCallback);

void AnimationController::Start() {
  // Counted from Start, not from AnimationStart. At 0 or below no timer is set, and the end has to
  // come from elsewhere.
  if (_time > 0) Timer::After(this, _time, [this] { AnimationEnd(); });
}

void AnimationController::AnimationStart(Callback callback) {
  SetEndCallback(std::move(callback));
  SetActive(true);
  _isAnimating = true;
}

void AnimationController::AnimationStart(std::string_view trigger, Callback callback) {
  AnimationStart(std::move(callback));
  // Set after the overload above has activated the node, so the animator gets the trigger on an
  // active node.
  SetTrigger(trigger);
}

void AnimationController::AnimationStart(std::string_view parameterKey, int parameterValue,
                                         Callback callback) {
  AnimationStart(std::move(callback));
  SetParameter(parameterKey, parameterValue);
}

void AnimationController::SetTrigger(std::string_view trigger) {
  GetComponent<Animator>()->SetTrigger(trigger);
}

void AnimationController::ResetTrigger(std::string_view trigger) {
  GetComponent<Animator>()->ResetTrigger(trigger);
}

void AnimationController::SetParameter(std::string_view parameterKey, int parameterValue) {
  GetComponent<Animator>()->SetInt(parameterKey, parameterValue);
}

void AnimationController::AddCustomCallback(std::string key, Callback callback) {
  // try_emplace leaves an existing callback untouched, so after the throw the first one still
  // answers to the key.
  if (!_customCallback.try_emplace(key, std::move(callback)).second) {
    throw std::invalid_argument("the animation event " + key + " already has a callback");
  }
}

// Callbacks are copied before they run, since one may replace itself.
void AnimationController::AnimationEnd() {
  _isAnimating = false;
  // Destroying wins over hiding when both flags are set. The end callback follows in either case,
  // so it must not count on a visible node.
  if (isDestroyOnEnd) {
    GetNode().Destroy();
  } else if (isHideOnEnd) {
    SetActive(false);
  }
  if (const Callback callback = _endCallback) callback();
}

void AnimationController::PlaySeByName(const std::string& seName) {
  PlaySoundEffect(seName);
}

void AnimationController::CustomCallback(const std::string& key) {
  const auto found = _customCallback.find(key);
  // An event whose key has no callback is ignored.
  if (found == _customCallback.end()) return;
  if (const Callback callback = found->second) callback();
}

}  // namespace ostrel
