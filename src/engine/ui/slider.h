// A value between two bounds, set by dragging from left to right.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace ostrel {

// The fill and the handle are anchored within their parents by the value.
class Slider : public Component, public PointerHandler, public DragHandler {
  OSTREL_COMPONENT(Slider, Component)

 public:
  Event<float> onValueChanged;

  float Value() const;
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;
  void SetRange(float min, float max);
  void SetInteractable(bool isInteractable) { _interactable = isInteractable; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  bool TakesDrag(Vec2 direction) const override;
  void OnDrag(const PointerEvent& event) override { FollowFinger(event); }
  void OnFieldChanged() override { Show(); }

 private:
  void Awake() override { Show(); }
  void Show();
  void FollowFinger(const PointerEvent& event);
  bool IsInScroller() const;

  float _min = 0;
  float _max = 1;
  // With 0 the value is continuous.
  float _step = 0;
  float _value = 0;
  bool _interactable = true;
  OptionalRef<Node> _fill;
  OptionalRef<Node> _handle;
};

}  // namespace ostrel
