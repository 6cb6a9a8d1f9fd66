// The base of all that scrolls along one axis by drag, inertia, wheel or command. Its node is the
// viewport: it takes the touches and clips the content.
#pragma once

#include <functional>
#include <optional>

#include "engine/anim/ease.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_motion.h"

namespace ostrel {

enum class ScrollDirection { Vertical, Horizontal };

class Scroller : public Component, public DragHandler, public WheelHandler, public LayoutListener {
  OSTREL_COMPONENT(Scroller, Component)

 public:
  // With the new `Position`.
  Event<float> onValueChanged;
  // The offset or the content's length has changed.
  Signal<> onViewChanged;

  ScrollDirection Direction() const { return _direction; }
  void SetDirection(ScrollDirection direction);
  // 0 for x and 1 for y.
  int Axis() const { return _direction == ScrollDirection::Horizontal ? 0 : 1; }
  void SetMovement(ScrollMovement movement) { _movement = movement; }
  // Also switches the wheel.
  bool IsDraggable() const { return _draggable; }
  void SetDraggable(bool isDraggable) { _draggable = isDraggable; }

  bool IsDragging() const { return _motion.IsDragging(); }
  bool IsMoving() const { return _motion.IsMoving(MotionRange()); }
  // Whether the content is longer than the viewport.
  bool IsScrollable() const { return MaxOffset() > 0; }

  // UI units from the start (the top or the left); beyond 0 or `MaxOffset` at an elastic end.
  float Offset() const { return _motion.Offset(); }
  // Settles pending layout first, so it holds right after the content has changed.
  float MaxOffset() const;
  float ViewLength() const { return GetNode().Size()[Axis()]; }
  // As last measured.
  ScrollMotion::Range MotionRange() const { return {Movement(), _maxOffset, ViewLength()}; }
  // These two stay within the ends. `onArrive` is dropped when something else moves the view.
  void SetOffset(float offset);
  void ScrollToOffset(float offset, float seconds, Ease ease = Ease::OutCubic,
                      std::function<void()> onArrive = {});

  // From 0 at the start to exactly 1 at the end.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);

  // The offset in the view's own unit: items for views of equal cells, otherwise UI units.
  virtual float Position() const { return Offset() / UnitLength(); }
  void SetPosition(float position);

  bool TakesDrag(Vec2 direction) const override;
  bool CatchPress() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(float notches) override;
  void OnLayout() override;
  void OnFieldChanged() override { GetNode().MarkLayoutDirty(); }

 protected:
  // How far the view can scroll.
  virtual float MeasureMaxOffset() = 0;
  // Brings what is shown in line with the offset.
  virtual void ShowContent() = 0;
  virtual float UnitLength() const { return 1; }
  virtual ScrollMovement Movement() const { return _movement; }
  // The finger has left the content at `velocity`, in UI units a second.
  virtual void OnRelease(float /*velocity*/) {}

  // Measures and shows anew at once, after the items or a setting have changed.
  void Remeasure();
  void SettleLayout() const;
  // For a view whose unit has changed: heeds no end, and shows nothing yet.
  void JumpUnchecked(float offset) { _motion.JumpTo(offset); }
  // Where the view will be when the running ScrollToOffset ends.
  float Destination() const { return _motion.Destination(); }

  // A class that overrides one of these calls it.
  void OnDisable() override;
  void Update() override;

 private:
  void Measure();
  void Show();
  void Release();

  ScrollDirection _direction = ScrollDirection::Vertical;
  ScrollMovement _movement = ScrollMovement::Elastic;
  bool _draggable = true;
  bool _inertia = true;
  bool _clip = true;

  ScrollMotion _motion;
  std::function<void()> _onArrive;
  std::optional<int> _finger;
  float _maxOffset = 0;
  // The viewport's size when it was last measured.
  Vec2 _measuredView;
  float _shownOffset = 0;
  bool _isShowing = false;
  bool _mustShowAgain = false;
};

}  // namespace ostrel
