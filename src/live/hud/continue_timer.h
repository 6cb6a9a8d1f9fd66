// The count-down between a pause and the live that goes on.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace ostrel {

class AnimationController;
class Animator;

class ContinueTimer : public Component {
  OSTREL_COMPONENT(ContinueTimer, Component)

 public:
  void StartTimer(std::function<void()> action);
  // The action of a stopped count-down never runs.
  void StopTimer();

 private:
  Ref<Animator> _countAnimation;
  Ref<AnimationController> _countAnimationController;
  bool _isStop = false;
};

}  // namespace ostrel
