/*
 * Implements the handles through which callers set up and steer tweens. A handle refers weakly to
 * a state that is registered with the AnimationSystem, so it can be copied freely and its calls do
 * nothing once that state is gone. The setters change the shared state and return the handle for
 * chaining. A Sequence is itself a tween, whose length grows as others are placed on its timeline.
 */
#include "engine/anim/tween.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/anim/tween_state.h"
#include "engine/core/bind.h"
#include "engine/core/wait.h"

namespace ostrel {
namespace {

// Takes the handle by value, since a coroutine may outlive the caller's Tween. Cancelling the wait
// also ends the tween before the exception goes on.
Task<> WaitFor(Tween tween, CancellationToken token) {
  try {
    co_await WaitUntil([&] { return !tween.IsActive(); }, token);
  } catch (const Cancelled&) {
    tween.Kill();
    throw;
  }
}

}  // namespace

Tween::Tween(Owner owner, float seconds, SmallFunction<void(float)> apply) {
  const auto state = GetSystem<AnimationSystem>().AddTween(std::move(owner));
  state->seconds = std::max(0.0f, seconds);
  state->apply = std::move(apply);
  _state = state;
}

Tween Tween::SetEase(Ease ease) const {
  if (const auto state = _state.lock()) state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (const auto state = _state.lock()) state->delay = std::max(0.0f, seconds);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (const auto state = _state.lock()) {
    // A count below 1 becomes a single pass, unless it is kForever.
    state->passes = count == kForever ? kForever : std::max(1, count);
    state->loopType = type;
  }
  return *this;
}

Tween Tween::Unscaled() const {
  if (const auto state = _state.lock()) state->clock = Clock::Unscaled;
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  const auto state = _state.lock();
  if (state && callback) state->onUpdate.push_back(std::move(callback));
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  const auto state = _state.lock();
  if (state && callback) state->onComplete.push_back(std::move(callback));
  return *this;
}

Tween Tween::OnComplete(Owner owner, std::function<void()> callback) const {
  // The callback is tested before Bind wraps it, because the other overload sees just the wrapper.
  return callback ? OnComplete(Bind(std::move(owner), std::move(callback))) : *this;
}

bool Tween::IsActive() const {
  const auto state = _state.lock();
  return state && state->IsActive();
}

bool Tween::IsPlaying() const {
  return IsActive() && !_state.lock()->isPaused;
}

void Tween::Pause() const {
  if (const auto state = _state.lock()) state->isPaused = true;
}

void Tween::Resume() const {
  if (const auto state = _state.lock()) state->isPaused = false;
}

void Tween::Kill() const {
  // Only marks the state as ended: the value stays where it is, and no completion callback is
  // called from here.
  if (const auto state = _state.lock()) state->hasEnded = true;
}

void Tween::Complete() const {
  const auto state = _state.lock();
  if (!state) return;
  // An endless tween is cut to one pass first, so that there is an end to seek to. The local
  // pointer keeps the state alive during Seek, whatever callbacks do.
  if (state->passes == kForever) state->passes = 1;
  state->Seek(state->TotalSeconds());
  state->hasEnded = true;
}

Task<> Tween::Wait(CancellationToken token) const {
  return WaitFor(*this, std::move(token));
}

// Starts with no length and nothing to apply; Insert and AppendInterval extend it.
Sequence::Sequence(Owner owner) : Tween(std::move(owner), 0, nullptr) {}

Sequence Sequence::Append(const Tween& tween) const {
  // Remembers the old end as the start for this tween and for any Join after it. Appending 1 s and
  // then 2 s puts the second at 1; joining 0.5 s also starts at 1, and the total stays 3.
  if (const auto state = _state.lock()) state->lastAppendStart = state->seconds;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  const auto state = _state.lock();
  return Insert(state ? static_cast<float>(state->lastAppendStart) : 0, tween);
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  const auto state = _state.lock();
  const auto part = tween._state.lock();
  if (!state || !part) return *this;
  if (part->passes == kForever) throw std::logic_error("a sequence cannot hold an endless tween");
  part->isNested = true;
  state->parts.push_back({atSeconds, part});
  // The part's length is read once, here, so its loops must be set before it is added.
  state->seconds = std::max(state->seconds, atSeconds + part->TotalSeconds());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto state = _state.lock()) {
    // A Join after the interval starts together with the pause, not after it.
    state->lastAppendStart = state->seconds;
    state->seconds += std::max(0.0f, seconds);
  }
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  const auto state = _state.lock();
  // The callback becomes a tween of no length at the current end, with the sequence's own owner.
  // It adds no time, and a following Join starts at that point.
  return state ? Append(DelayedCall(state->owner, 0, std::move(callback))) : *this;
}

void KeepRoomForTweens(int count) {
  // Tweens made and dropped here leave their blocks in the pool.
  std::vector<std::shared_ptr<detail::TweenState>> tweens;
  // Holding the states together makes the pool provide `count` separate blocks; dropped one by
  // one, they could reuse a single block. `count` must not be negative.
  tweens.reserve(count);
  for (int i = 0; i < count; ++i) {
    tweens.push_back(std::allocate_shared<detail::TweenState>(PoolAllocator<detail::TweenState>(),
                                                              Owner::Forever()));
    tweens.back()->onComplete.reserve(1);
  }
}

Tween DelayedCall(Owner owner, float seconds, std::function<void()> callback) {
  // With nothing to apply, completion is the tween's whole effect.
  return Tween(std::move(owner), seconds, nullptr).OnComplete(std::move(callback));
}

}  // namespace ostrel
