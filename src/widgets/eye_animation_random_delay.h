// Makes a character blink at irregular times.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ostrel {

class Animator;

class EyeAnimationRandomDelay : public Component {
  OSTREL_COMPONENT(EyeAnimationRandomDelay, Component)

 public:
  // For an event at the end of the blink.
  void OnAnimationEnd() { BlinkWithin(_intervalMaxTime); }

 private:
  void Start() override { BlinkWithin(_startDelayMaxTime); }
  void BlinkWithin(float seconds);

  OptionalRef<Animator> _animator;
  float _startDelayMaxTime = 0;
  float _intervalMaxTime = 0;
  std::string _trigger;
};

}  // namespace ostrel
