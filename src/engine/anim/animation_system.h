// Moves all tweens, and then all animators, once a frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace ostrel {

class Animator;
namespace detail {
struct TweenState;
}

class AnimationSystem : public System {
 public:
  std::shared_ptr<detail::TweenState> AddTween(Owner owner);
  // It stays listed until it is found disabled.
  void AddAnimator(Animator& animator);

  void OnFrame(FramePhase phase) override;

 private:
  void AdvanceTweens();
  void AdvanceAnimators();

  std::vector<std::shared_ptr<detail::TweenState>> _tweens;
  std::vector<Ref<Animator>> _animators;
};

}  // namespace ostrel
