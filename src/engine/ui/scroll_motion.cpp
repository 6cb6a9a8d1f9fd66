/*
 * Moves one offset by drag, glide, coasting or spring. A drag (`_pull`) and a glide (`_glide`)
 * exclude each other, as starting either ends the other. DragBy moves the offset at once, and Step
 * then only measures the speed, which Coast or SpringBack takes over after EndDrag. Without a drag
 * or glide, Step coasts inside the range and brings the offset back from outside it.
 */
#include "engine/ui/scroll_motion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ostrel {
namespace {

// All rates are per second, so the feel does not depend on the frame rate.
constexpr float kFrictionRate = 2.5f;
constexpr float kSpringRate = 18;
constexpr float kSpeedTrackingRate = 20;
// How closely the content follows the finger just beyond an elastic end.
constexpr float kElasticGrip = 0.55f;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;

// Gives less the further it is pulled, and stays below the view's length: in a view of 400, a pull
// of 400 stretches by 220 * 400 / 620, about 142. The test for 0 also avoids 0 / 0 in an empty
// view.
float Stretch(float pull, float viewLength) {
  const float gripped = pull * kElasticGrip;
  return pull == 0 ? 0 : gripped * viewLength / (std::abs(gripped) + viewLength);
}

float PullOfStretch(float stretch, float viewLength) {
  const float slack = viewLength - std::abs(stretch);
  return slack > 0 ? stretch * viewLength / (slack * kElasticGrip) : stretch;
}

}  // namespace

float ClampToRange(float offset, const ScrollMotion::Range& range) {
  if (range.movement == ScrollMovement::Unrestricted) return offset;
  return std::clamp(offset, 0.0f, std::max(range.maxOffset, 0.0f));
}

bool ScrollMotion::IsMoving(const Range& range) const {
  return _pull || _glide || _velocity != 0 || _offset != ClampToRange(_offset, range);
}

void ScrollMotion::JumpTo(float offset) {
  Stop();
  _offset = offset;
  if (_pull) _pull = offset;
}

void ScrollMotion::GlideTo(float offset, float seconds, Curve curve) {
  Stop();
  _pull.reset();
  _glide = Glide{_offset, offset, seconds, std::move(curve)};
}

void ScrollMotion::Stop() {
  _velocity = 0;
  _glide.reset();
}

void ScrollMotion::BeginDrag(const Range& range) {
  Stop();
  const float end = ClampToRange(_offset, range);
  // Content caught beyond an end starts from the pull that would have stretched it that far, so it
  // does not jump when the drag begins.
  _pull = end + PullOfStretch(_offset - end, range.viewLength);
  _draggedSinceStep = 0;
}

void ScrollMotion::DragBy(float distance, const Range& range) {
  if (!_pull) return;
  *_pull += distance;
  const float end = ClampToRange(*_pull, range);
  // Drops what goes past the end, so that the content follows at once when the finger turns back.
  if (range.movement == ScrollMovement::Clamped) _pull = end;
  const float offset = end + Stretch(*_pull - end, range.viewLength);
  _draggedSinceStep += offset - std::exchange(_offset, offset);
}

void ScrollMotion::EndDrag() {
  _pull.reset();
}

bool ScrollMotion::Step(float seconds, const Range& range) {
  if (seconds <= 0) return false;
  if (_glide) return StepGlide(seconds);
  const float end = ClampToRange(_offset, range);
  if (_pull) {
    MeasureDragSpeed(seconds);
  } else if (_offset == end) {
    Coast(seconds, range);
  } else if (range.movement == ScrollMovement::Elastic) {
    SpringBack(seconds, end);
  } else {
    JumpTo(end);
  }
  return false;
}

void ScrollMotion::MeasureDragSpeed(float seconds) {
  const float speed = std::exchange(_draggedSinceStep, 0) / seconds;
  // At 60 frames a second about 72% of the old speed stays each step, so a finger that rests
  // before letting go leaves little speed.
  _velocity = std::lerp(speed, _velocity, std::exp(-kSpeedTrackingRate * seconds));
}

bool ScrollMotion::StepGlide(float seconds) {
  _glide->elapsed += seconds;
  if (_glide->elapsed >= _glide->seconds) {
    JumpTo(_glide->to);
    return true;
  }
  _offset = std::lerp(_glide->from, _glide->to, _glide->curve(_glide->elapsed / _glide->seconds));
  return false;
}

// A critically damped spring, solved exactly so that a long frame cannot throw it off.
void ScrollMotion::SpringBack(float seconds, float end) {
  const float before = _offset - end;
  const float impulse = (_velocity + kSpringRate * before) * seconds;
  const float decay = std::exp(-kSpringRate * seconds);
  const float after = (before + impulse) * decay;
  _velocity = (_velocity - kSpringRate * impulse) * decay;
  _offset = end + after;
  // Both must be small, since content may cross the end while still moving fast.
  if (std::abs(after) < kRestDistance && std::abs(_velocity) < kRestSpeed) JumpTo(end);
}

void ScrollMotion::Coast(float seconds, const Range& range) {
  if (std::abs(_velocity) < kRestSpeed) return Stop();
  const float decay = std::exp(-kFrictionRate * seconds);
  // The exact distance under decaying speed. From 1000 units a second, content coasts about 400
  // units if no end is in the way.
  _offset += _velocity * (1 - decay) / kFrictionRate;
  _velocity *= decay;
  const float end = ClampToRange(_offset, range);
  // Elastic content keeps its speed past the end, and the next Step springs it back.
  if (_offset != end && range.movement == ScrollMovement::Clamped) JumpTo(end);
}

}  // namespace ostrel
