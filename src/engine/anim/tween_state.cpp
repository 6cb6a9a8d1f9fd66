#include "engine/anim/tween_state.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/log.h"

namespace ostrel::detail {
namespace {

// Frame times that add up to a tween's length must end it despite their rounding.
constexpr double kTolerance = 1e-5;

// Callbacks may add callbacks, which may move the list, so each is moved out while it runs rather
// than copied, which would take a heap block for a large one, and then put back. One that is out
// is already running further up, where its own callback seeks its tween.
void RunAll(TweenState::Callbacks& callbacks, const Owner& owner) {
  for (std::size_t i = 0; i < callbacks.size() && owner.IsAlive(); ++i) {
    if (!callbacks[i]) continue;
    std::function<void()> running = std::exchange(callbacks[i], nullptr);
    RunGuarded(running);
    if (i < callbacks.size() && !callbacks[i]) callbacks[i] = std::move(running);
  }
}

}  // namespace

double TweenState::TotalSeconds() const {
  if (passes == Tween::kForever && seconds > 0) return std::numeric_limits<double>::infinity();
  return delay + seconds * std::abs(passes);
}

void TweenState::Seek(double time) {
  const bool isAtEnd = time + kTolerance >= TotalSeconds();
  double position = isAtEnd ? seconds * passes : time - delay;
  if (position < 0) position = kBeforeStart;
  if (!IsActive() || position == _position) return;
  _position = position;
  Show(std::max(position, 0.0));
  if (position == kBeforeStart) {
    SeekParts(kBeforeStart);
    return;
  }
  if (IsActive()) RunAll(onUpdate, owner);
  if (!isAtEnd || !IsActive()) return;
  hasEnded = !isNested;
  RunAll(onComplete, owner);
}

void TweenState::Show(double position) {
  const bool isAtEnd = position >= seconds * passes && (passes != Tween::kForever || seconds == 0);
  const double pass = isAtEnd ? std::max(passes - 1, 0) : std::floor(position / seconds);
  const auto runsBackward = [this](double index) {
    return loopType == LoopType::Yoyo && std::fmod(index, 2) == 1;
  };
  double progress = isAtEnd ? 1 : position / seconds - pass;
  if (runsBackward(pass)) progress = 1 - progress;
  if (_position == kBeforeStart) progress = 0;
  if (apply) {
    apply(Eased(ease, static_cast<float>(progress)));
    return;
  }
  if (pass > _pass) {
    SeekParts(runsBackward(_pass) ? 0 : seconds);
    if (loopType == LoopType::Restart) SeekParts(kBeforeStart);
  }
  _pass = pass;
  if (_position != kBeforeStart) SeekParts(progress * seconds);
}

void TweenState::SeekParts(double time) {
  // Of two parts on one target, the one nearer to `time` must write last.
  const bool isForward = time >= std::exchange(_partsTime, time);
  const std::size_t count = parts.size();
  for (std::size_t i = 0; i < count && IsActive(); ++i) {
    const Part part = parts[isForward ? i : count - 1 - i];
    part.tween->Seek(time - part.start);
  }
}

}  // namespace ostrel::detail
