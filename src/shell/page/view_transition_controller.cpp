/*
 * Turns a curtain's two states into animations. Show and Close flip one flag and start an
 * animation only if it changed, so repeated calls don't restart it.
 */
#include "shell/page/view_transition_controller.h"

#include "engine/anim/animator.h"
#include "engine/scene/register.h"
#include "widgets/animation_controller.h"

namespace ostrel {

OSTREL_REGISTER(BaseViewTransitionController, animator, showTriggerName, closeTriggerName,
                waitOpenTime, waitCloseTime);
OSTREL_REGISTER(SimplePageViewTransitionController, _animCtrl);
OSTREL_REGISTER(TalkPageViewTransitionController);

void BaseViewTransitionController::Show() {
  if (!std::exchange(_isShow, true)) Animate(showTriggerName);
}

void BaseViewTransitionController::Close() {
  if (std::exchange(_isShow, false)) Animate(closeTriggerName);
}

void BaseViewTransitionController::Animate(const std::string& trigger) {
  if (animator) {
    animator->SetTrigger(trigger);
  } else if (_isShow) {
    // The flag is flipped before Animate runs, so here it already tells the direction.
    ShowCustomAnimation();
  } else {
    HideCustomAnimation();
  }
}

// Bypasses the animator and the custom hooks, so _animCtrl must be set.
void SimplePageViewTransitionController::Animate(const std::string& trigger) {
  _animCtrl->AnimationStart(trigger, {});
}

}  // namespace ostrel
