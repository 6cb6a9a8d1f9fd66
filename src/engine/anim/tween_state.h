// What a Tween handle points at: a timeline that can be moved to any moment.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/block_pool.h"
#include "engine/core/small_function.h"
#include "engine/core/time.h"

namespace ostrel::detail {

struct TweenState {
  // From the pool, since most tweens of a live have one.
  using Callbacks = std::vector<std::function<void()>, PoolAllocator<std::function<void()>>>;

  struct Part {
    double start;
    std::shared_ptr<TweenState> tween;
  };

  explicit TweenState(Owner owner) : owner(std::move(owner)) {}

  bool IsActive() const { return !hasEnded && owner.IsAlive(); }
  // With the delay and all passes; infinite for an endless loop.
  double TotalSeconds() const;
  // Writes the values of the moment `time`, and runs the callbacks that lie on the way there.
  void Seek(double time);

  Owner owner;
  // Of one pass.
  double seconds = 0;
  // Empty for a sequence, which has `parts` instead.
  SmallFunction<void(float)> apply;
  std::vector<Part> parts;
  double lastAppendStart = 0;

  Ease ease = Ease::OutQuad;
  double delay = 0;
  int passes = 1;
  LoopType loopType = LoopType::Restart;
  Clock clock = Clock::Scaled;
  Callbacks onUpdate;
  Callbacks onComplete;

  double elapsed = 0;
  bool isPaused = false;
  bool hasEnded = false;
  // A sequence moves it, and may play it again.
  bool isNested = false;

 private:
  static constexpr double kBeforeStart = -1;

  void Show(double position);
  void SeekParts(double time);

  // Seconds since the end of the delay.
  double _position = kBeforeStart;
  double _pass = 0;
  double _partsTime = kBeforeStart;
};

}  // namespace ostrel::detail
