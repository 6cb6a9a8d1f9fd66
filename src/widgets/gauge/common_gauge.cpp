/*
 * Draws a progress bar by moving the right anchor of its panels, so that a fill is a share of the
 * parent's width. Range values pass through FillOf to the float setters, which clamp, store and
 * draw them. The tweens call the same setters at each step, so the stored fill follows the
 * animation.
 */
#include "widgets/gauge/common_gauge.h"

#include "engine/anim/tween.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/ui/panel.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// An empty range is either not reached or complete.
float FillOf(int min, int max, int current) {
  if (max == min) return current >= max ? 1 : 0;
  // The result may leave the range from 0 to 1, and the setters clamp it: for 10 to 20, a current
  // value of 15 gives 0.5, while 25 gives 1.5 and ends as 1.
  return (static_cast<float>(current) - min) / (static_cast<float>(max) - min);
}

void ShowFill(Panel& bar, float fill) {
  bar.GetNode().SetAnchors({0, 0}, {fill, 1});
  bar.SetActive(fill > 0);
}

Task<> FinishOrSkip(Tween tween, CancellationToken ct) {
  co_await WaitUntil([&] { return !tween.IsActive() || ct.IsCancelled(); });
  // After a cancellation this takes the tween to its end value, so that the bar does not stop
  // halfway.
  tween.Complete();
}

}  // namespace

OSTREL_REGISTER(CommonGauge, _textType, _innerGaugeImage, _innerValue, _gaugeImage, _value,
                _scaleParent, _scaleOriginal, _textCenter, _textRight);

void CommonGauge::OnFieldChanged() {
  // Passing the stored fills back through their setters clamps them and brings both panels in
  // line.
  SetValue(_value);
  SetInnerValue(_innerValue);
}

void CommonGauge::SetValue(float fill) {
  _value = Clamp01(fill);
  ShowFill(*_gaugeImage, _value);
}

void CommonGauge::SetInnerValue(float fill) {
  _innerValue = Clamp01(fill);
  ShowFill(*_innerGaugeImage, _innerValue);
}

void CommonGauge::SetValue(int min, int max, int current) {
  SetValue(FillOf(min, max, current));
  SetText(Format("{0}/{1}", current, max));
}

void CommonGauge::SetInnerValue(int min, int max, int current) {
  SetInnerValue(FillOf(min, max, current));
}

void CommonGauge::SetText(std::string text) {
  if (_textType == TextType::NONE) return;
  (_textType == TextType::RIGHT ? _textRight : _textCenter)->SetText(std::move(text));
}

Task<> CommonGauge::ValueTo(float to, float duration, CancellationToken ct) {
  return FinishOrSkip(
      TweenValue(this, _value, to, duration, [this](float fill) { SetValue(fill); }), ct);
}

Task<> CommonGauge::InnerValueTo(float to, float duration, CancellationToken ct) {
  return FinishOrSkip(
      TweenValue(this, _innerValue, to, duration, [this](float fill) { SetInnerValue(fill); }), ct);
}

// Anchored rather than placed, so that the marks also fit a bar that layout has yet to size.
void CommonGauge::CreateScale(int scaleCount) {
  _scaleParent->DestroyChildren();
  for (int k = 1; k <= scaleCount; ++k) {
    const Ref<Node> mark = _scaleOriginal->Clone(_scaleParent);
    // With a `scaleCount` of 3 the marks stand at 0.25, 0.5 and 0.75, and none at the ends.
    const float x = static_cast<float>(k) / (scaleCount + 1);
    mark->SetAnchors({x, 0}, {x, 1});
    mark->SetActive(true);
  }
}

}  // namespace ostrel
