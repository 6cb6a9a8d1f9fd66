#include "engine/ui/scroller.h"

#include <cmath>
#include <utility>

#include "engine/core/scoped.h"
#include "engine/core/time.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace ostrel {

OSTREL_REGISTER(Scroller, onValueChanged, _direction, _movement, _draggable, _inertia, _clip);

namespace {

constexpr float kWheelStep = 120;
constexpr float kWheelSeconds = 0.2f;
// A finger that stops a list this fast did not mean the row that happened to be under it.
constexpr float kCatchSpeed = 200;
// Content that is longer than its viewport by less than this only looks so through rounding.
constexpr float kLeastScroll = 0.5f;

}  // namespace

void Scroller::SetDirection(ScrollDirection direction) {
  if (std::exchange(_direction, direction) != direction) GetNode().MarkLayoutDirty();
}

void Scroller::SettleLayout() const {
  if (!_isShowing) Layout::Rebuild(GetNode());
}

float Scroller::MaxOffset() const {
  SettleLayout();
  return _maxOffset;
}

void Scroller::SetOffset(float offset) {
  SettleLayout();
  _motion.JumpTo(ClampToRange(offset, MotionRange()));
  Show();
}

void Scroller::ScrollToOffset(float offset, float seconds, Ease ease,
                              std::function<void()> onArrive) {
  if (seconds <= 0 || !IsActiveAndEnabled()) {
    SetOffset(offset);
    if (onArrive) onArrive();
    return;
  }
  SettleLayout();
  _finger.reset();
  _motion.GlideTo(ClampToRange(offset, MotionRange()), seconds,
                  [ease](float progress) { return Eased(ease, progress); });
  _onArrive = std::move(onArrive);
}

float Scroller::NormalizedPosition() const {
  return IsScrollable() ? Clamp01(Offset() / _maxOffset) : 0;
}

void Scroller::SetNormalizedPosition(float position) {
  SetOffset(position * MaxOffset());
}

void Scroller::SetPosition(float position) {
  SettleLayout();
  SetOffset(position * UnitLength());
}

bool Scroller::TakesDrag(Vec2 direction) const {
  const bool isAlong = std::abs(direction[Axis()]) >= std::abs(direction[1 - Axis()]);
  return isAlong && _draggable && (_maxOffset > 0 || Movement() == ScrollMovement::Unrestricted);
}

bool Scroller::CatchPress() {
  if (IsDragging() || _motion.IsGliding()) return false;
  const bool wasFast = std::abs(_motion.Velocity()) > kCatchSpeed;
  _motion.Stop();
  return wasFast;
}

void Scroller::OnBeginDrag(const PointerEvent& event) {
  if (!_draggable || _finger) return;
  _finger = event.fingerId;
  _motion.BeginDrag(MotionRange());
}

void Scroller::OnDrag(const PointerEvent& event) {
  if (_finger != event.fingerId) return;
  const Vec2 moved = ScreenToLocal(GetNode(), event.position) -
                     ScreenToLocal(GetNode(), event.position - event.delta);
  _motion.DragBy(Axis() == 0 ? -moved.x : moved.y, MotionRange());
  Show();
}

void Scroller::OnEndDrag(const PointerEvent& event) {
  if (_finger == event.fingerId) Release();
}

void Scroller::Release() {
  _finger.reset();
  _motion.EndDrag();
  const float velocity = _motion.Velocity();
  if (!_inertia) _motion.Stop();
  OnRelease(velocity);
}

bool Scroller::OnWheel(float notches) {
  if (!_draggable || _maxOffset <= 0) return false;
  if (!IsDragging()) ScrollToOffset(Destination() + notches * kWheelStep, kWheelSeconds);
  return true;
}

void Scroller::OnDisable() {
  if (_finger) Release();
}

void Scroller::Update() {
  const bool hasArrived = _motion.Step(Time::Delta(Clock::Unscaled), MotionRange());
  const auto onArrive = hasArrived ? std::exchange(_onArrive, {}) : nullptr;
  if (Offset() != _shownOffset) Show();
  if (onArrive) onArrive();
}

// A cell that forces layout while it is filled has not changed the list.
void Scroller::OnLayout() {
  if (_isShowing) return;
  if (_clip && !GetComponent<Mask>()) GetNode().AddComponent<Mask>();
  if (!GetComponent<Graphic>()) GetNode().AddComponent<TouchArea>();
  Measure();
  Show();
}

void Scroller::Remeasure() {
  SettleLayout();
  Measure();
  Show();
}

void Scroller::Measure() {
  // A viewport that changes its size, as when the window changes its shape, keeps its offset; but
  // one that stood at the end of its content stays at the end, wherever that now lies.
  const Vec2 view = GetNode().Size();
  const bool staysAtEnd = std::exchange(_measuredView, view) != view && _maxOffset > 0 &&
                          !IsDragging() && !IsMoving() && Offset() >= _maxOffset - kLeastScroll;
  const float measured = MeasureMaxOffset();
  const float maxOffset = measured < kLeastScroll ? 0 : measured;
  const bool hasShrunk = maxOffset < std::exchange(_maxOffset, maxOffset);
  // Springing back from far beyond content that is gone would show an empty view first.
  if (hasShrunk && !IsDragging() && ClampToRange(Destination(), MotionRange()) < Destination()) {
    _motion.JumpTo(_maxOffset);
  }
  if (staysAtEnd) _motion.JumpTo(_maxOffset);
}

// A cell that is being filled may move or refill its own list; that is done after the others.
void Scroller::Show() {
  _mustShowAgain = true;
  if (_isShowing || IsDestroyed()) return;
  while (std::exchange(_mustShowAgain, false)) {
    const ScopedFlag showing(_isShowing);
    ShowContent();
  }
  onViewChanged.Emit();
  if (std::exchange(_shownOffset, Offset()) != Offset()) onValueChanged.Emit(Position());
}

}  // namespace ostrel
