// Tweens: a value moved over time, tied to an owner. node_tweens.h has the usual ones ready-made.
//
//   _count = TweenValue(this, shown, score, 0.2f, [this](int value) { ShowScore(value); });
//   co_await Sequence(this).Append(TweenScale(body, 1, 0.25f).SetEase(Ease::OutBack))
//                          .Join(TweenAlpha(_group, 1, 0.25f)).Unscaled();
//
// A tween runs from the moment it is made, whether its owner is active or not, and first writes in
// the next animation phase. Tweens write in the order in which they were made, so the newest wins.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/anim/ease.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/small_function.h"
#include "engine/core/task.h"

namespace ostrel {

namespace detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };

// A handle: dropping it changes nothing, and calls on an empty or ended one do nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  // Calls `apply` each frame with the eased progress, which ends at exactly 1.
  Tween(Owner owner, float seconds, SmallFunction<void(float)> apply);

  // The default is out-quad.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // `count` is the number of passes, or kForever.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  // Ignores the time scale.
  Tween Unscaled() const;
  // Callbacks end with the tween's owner. Name their own owner when they capture something else.
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;
  Tween OnComplete(Owner owner, std::function<void()> callback) const;

  // True until it has completed, been killed or lost its owner.
  bool IsActive() const;
  bool IsPlaying() const;
  void Pause() const;
  void Resume() const;
  // Stops where it is, without the completion callbacks.
  void Kill() const;
  // Jumps to the end and runs the callbacks, inside this call.
  void Complete() const;

  // Ends when the tween is no longer active. Cancelling kills the tween.
  Task<> Wait(CancellationToken token = {}) const;
  Task<>::Awaiter operator co_await() const { return {Wait()}; }

 private:
  friend class Sequence;

  std::weak_ptr<detail::TweenState> _state;
};

// Tweens one after another. It takes over those that it is given, with the ease, delay and loops
// that they have by then; each reads its starting value when its turn comes.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Owner owner);

  // Starts when everything so far has ended.
  Sequence Append(const Tween& tween) const;
  // Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
};

// A call that can be paused, killed and completed like any tween.
Tween DelayedCall(Owner owner, float seconds, std::function<void()> callback);

// Puts room for `count` more tweens, each with one completion callback, aside for later, so that
// objects which a scene keeps in a pool can animate without taking from the heap.
void KeepRoomForTweens(int count);

// Exact at the end, and rounded for integers.
template <class T>
T Interpolate(T from, T to, float progress) {
  if (progress == 1) return to;
  if constexpr (std::is_integral_v<T>) {
    return static_cast<T>(std::llround(Lerp<double>(from, to, progress)));
  } else {
    return Lerp(from, to, progress);
  }
}

template <class T, class Set>
Tween TweenValue(Owner owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
  return Tween(std::move(owner), seconds,
               [=](float progress) { set(Interpolate(from, to, progress)); });
}

// Starts from what `get` gives when the tween first writes.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenTo(Owner owner, Get get, Set set, std::type_identity_t<T> to, float seconds) {
  return Tween(std::move(owner), seconds, [=, from = std::optional<T>()](float progress) mutable {
    if (!from) from = get();
    set(Interpolate(*from, to, progress));
  });
}

}  // namespace ostrel
