/*
 * Plays the count-down animation and runs the caller's action at its end, unless the timer was
 * stopped.
 */
#include "live/hud/continue_timer.h"

#include "engine/anim/animator.h"
#include "engine/scene/register.h"
#include "widgets/animation_controller.h"

namespace ostrel {

OSTREL_REGISTER(ContinueTimer, _countAnimation, _countAnimationController);

void ContinueTimer::StartTimer(std::function<void()> action) {
  _isStop = false;
  _countAnimationController->AnimationStart([this, action = std::move(action)] {
    // Read when the animation ends, so a stop made while it was running still holds the action
    // back.
    if (!_isStop) action();
  });
  _countAnimation->Replay();
}

void ContinueTimer::StopTimer() {
  _isStop = true;
  _countAnimationController->SetActive(false);
}

}  // namespace ostrel
