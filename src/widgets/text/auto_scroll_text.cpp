/*
 * Compares the widths of text and area with the last measured ones at each layout, and starts over
 * when either has changed. ScrollCheck measures and waits out the delay, then StartScroll repeats
 * itself through its own completion.
 */
#include "widgets/text/auto_scroll_text.h"

#include "engine/anim/node_tweens.h"
#include "engine/scene/register.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(AutoScrollText, _delayTime, _text);

void AutoScrollText::Awake() {
  _initPosX = _text->GetNode().AnchoredPosition().x;
}

void AutoScrollText::SetText(std::string text) {
  _text->SetText(std::move(text));
}

void AutoScrollText::OnLayout() {
  if (_widthText != _text->GetNode().Size().x || _widthArea != GetNode().Size().x) ScrollCheck();
}

void AutoScrollText::ScrollCheck() {
  // Stops a pending delay or a running pass, which would otherwise go on moving the text after the
  // reset below.
  _tween.Kill();
  _text->GetNode().SetAnchoredPosition({_initPosX, 0});
  _widthArea = GetNode().Size().x;
  _widthText = _text->GetNode().Size().x;
  if (_widthText <= 0 || _widthText < _widthArea) return;
  _tween = DelayedCall(this, _delayTime, [this] { StartScroll(true); }).Unscaled();
}

void AutoScrollText::StartScroll(bool isFirstCall) {
  constexpr float kUnitsPerSecond = 100;
  Node& text = _text->GetNode();
  if (!isFirstCall) text.SetAnchoredPosition({_initPosX + _widthArea, 0});
  const float end = -(_widthText + _initPosX);
  // Dividing by the distance keeps the speed equal on all passes: with a start of 0, an area of
  // 300 and a text of 500, the first pass takes 5 seconds and later ones, from 300, take 8.
  _tween = TweenAnchoredX(text, end, (text.AnchoredPosition().x - end) / kUnitsPerSecond)
               .SetEase(Ease::Linear)
               .OnComplete(this, [this] { StartScroll(false); });
}

}  // namespace ostrel
