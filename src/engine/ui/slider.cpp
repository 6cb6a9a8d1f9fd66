/*
 * Turns a finger's place on the track into a value and anchors the fill and the handle to match.
 * `_value` keeps what was last set, unrounded; the step and the bounds apply when Value() reads
 * it. Touches go through FollowFinger to SetValue, which may notify, while Show only places the
 * nodes.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/register.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroller.h"

namespace ostrel {

OSTREL_REGISTER(Slider, onValueChanged, _min, _max, _step, _value, _interactable, _fill, _handle);

namespace {

void AnchorBetween(Node& node, float left, float right) {
  node.SetAnchors({left, node.AnchorMin().y}, {right, node.AnchorMax().y});
}

}  // namespace

float Slider::Value() const {
  // Steps count from `_min`: in a range of 0 to 1 with a step of 0.25, a raw 0.6 is 2.4 steps,
  // rounds to 2 and reads as 0.5.
  const float stepped = _step > 0 ? _min + std::round((_value - _min) / _step) * _step : _value;
  return std::max(_min, std::min(stepped, _max));
}

void Slider::SetValue(float value) {
  const float before = Value();
  SetValueWithoutNotify(value);
  // Compares stepped values, so a drag within one step emits nothing.
  if (Value() != before) onValueChanged.Emit(Value());
}

void Slider::SetValueWithoutNotify(float value) {
  _value = value;
  Show();
}

float Slider::NormalizedValue() const {
  return _max > _min ? (Value() - _min) / (_max - _min) : 0;
}

// Emits nothing, even if the new bounds change Value().
void Slider::SetRange(float min, float max) {
  _min = min;
  _max = max;
  Show();
}

void Slider::Show() {
  const float share = NormalizedValue();
  if (_fill) {
    _fill->SetActive(share > 0);
    AnchorBetween(*_fill, 0, share);
  }
  if (_handle) AnchorBetween(*_handle, share, share);
}

// In a list, a press may be the start of scrolling, which must leave the value alone.
bool Slider::IsInScroller() const {
  return static_cast<bool>(GetNode().GetComponentInParent<Scroller>());
}

void Slider::OnPointerDown(const PointerEvent& event) {
  if (!IsInScroller()) FollowFinger(event);
}

void Slider::OnPointerClick(const PointerEvent& event) {
  if (IsInScroller()) FollowFinger(event);
}

bool Slider::TakesDrag(Vec2 direction) const {
  // Within a scroller, a mostly vertical drag is not taken.
  return _interactable && (std::abs(direction.x) >= std::abs(direction.y) || !IsInScroller());
}

void Slider::FollowFinger(const PointerEvent& event) {
  // The handle is anchored in its parent, so that is the track to measure.
  const Node& track = _handle ? *_handle->ParentPointer() : GetNode();
  const Rect rect = track.LocalRect();
  if (!_interactable || rect.Width() <= 0) return;
  const float share = (ScreenToLocal(track, event.position).x - rect.min.x) / rect.Width();
  SetValue(Lerp(_min, _max, Clamp01(share)));
}

}  // namespace ostrel
