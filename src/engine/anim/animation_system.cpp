#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/tween_state.h"
#include "engine/core/log.h"

namespace ostrel {
namespace {

void Advance(detail::TweenState& tween) {
  if (tween.isNested || tween.isPaused) return;
  tween.elapsed += Time::Delta(tween.clock);
  try {
    tween.Seek(tween.elapsed);
  } catch (...) {
    // It would only fail again in every frame.
    tween.hasEnded = true;
    ReportException(std::current_exception());
  }
}

}  // namespace

std::shared_ptr<detail::TweenState> AnimationSystem::AddTween(Owner owner) {
  // Dozens are made and dropped in a frame of a live.
  return _tweens.emplace_back(std::allocate_shared<detail::TweenState>(
      PoolAllocator<detail::TweenState>(), std::move(owner)));
}

void AnimationSystem::AddAnimator(Animator& animator) {
  const Ref<Animator> added = animator;
  if (std::ranges::find(_animators, added) == _animators.end()) _animators.push_back(added);
}

void AnimationSystem::OnFrame(FramePhase phase) {
  if (phase != FramePhase::Animation) return;
  AdvanceTweens();
  AdvanceAnimators();
}

void AnimationSystem::AdvanceTweens() {
  // Tweens that a callback starts wait for the next frame, whose time is theirs.
  const std::size_t count = _tweens.size();
  for (std::size_t i = 0; i < count; ++i) Advance(*_tweens[i]);
  std::erase_if(_tweens, [](const auto& tween) { return tween->isNested || !tween->IsActive(); });
}

void AnimationSystem::AdvanceAnimators() {
  // One that an event activates joins in at once, or its node would be drawn unposed for a frame.
  for (std::size_t i = 0; i < _animators.size(); ++i) {
    Animator* animator = _animators[i].Get();
    if (animator && animator->IsActiveAndEnabled()) RunGuarded([animator] { animator->Advance(); });
  }
  std::erase_if(_animators,
                [](const auto& animator) { return !animator || !animator->IsActiveAndEnabled(); });
}

}  // namespace ostrel
