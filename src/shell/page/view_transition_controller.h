// A curtain: it comes down over the screen while the page changes.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ostrel {

class AnimationController;
class Animator;

class BaseViewTransitionController : public Component {
  OSTREL_COMPONENT(BaseViewTransitionController, Component)

 public:
  // Each does nothing when the curtain is that way already.
  void Show();
  void Close();
  bool IsShow() const { return _isShow; }

  OptionalRef<Animator> animator;
  std::string showTriggerName = "change";
  std::string closeTriggerName = "end";
  // Seconds until the screen is covered, and until the page may be touched again.
  float waitOpenTime = 0.5f;
  float waitCloseTime = 0.1f;

 protected:
  virtual void Animate(const std::string& trigger);
  // For a curtain without an animator.
  virtual void ShowCustomAnimation() {}
  virtual void HideCustomAnimation() {}

 private:
  bool _isShow = false;
};

class SimplePageViewTransitionController : public BaseViewTransitionController {
  OSTREL_COMPONENT(SimplePageViewTransitionController, BaseViewTransitionController)

  void Animate(const std::string& trigger) override;

  Ref<AnimationController> _animCtrl;
};

class TalkPageViewTransitionController : public BaseViewTransitionController {
  OSTREL_COMPONENT(TalkPageViewTransitionController, BaseViewTransitionController)
};

}  // namespace ostrel
