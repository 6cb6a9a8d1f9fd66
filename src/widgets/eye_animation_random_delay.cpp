/*
 * Sets the animator's trigger after a random wait; OnAnimationEnd then schedules the next blink,
 * so the blinking goes on only while the animation raises that event.
 */
#include "widgets/eye_animation_random_delay.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/timer.h"
#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(EyeAnimationRandomDelay, _animator, _startDelayMaxTime, _intervalMaxTime, _trigger,
                OnAnimationEnd);

void EyeAnimationRandomDelay::BlinkWithin(float seconds) {
  const auto blink = [this] {
    if (_animator) _animator->SetTrigger(_trigger);
  };
  Timer::After(this, Random::Range(0.0f, seconds), blink, Clock::Real);
}

}  // namespace ostrel
