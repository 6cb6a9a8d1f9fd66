/*
 * SetData places the toast below its resting height, slides it in and, for one that closes by
 * itself, already schedules the way out. A tap or Dismiss leads to the same Leave, which slides
 * the toast up, destroys the node and then runs the callback. The flag _processingClose lets only
 * one of those two start a leave.
 */
#include "widgets/tooltip/pop_tooltip.h"

#include "engine/anim/node_tweens.h"
#include "engine/core/time.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas_group.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kDismissSeconds = 0.15f;
constexpr float kSlideDistance = 50;

}  // namespace

OSTREL_REGISTER(PopTooltip, _description, _canvasGroup, _blockButton, _messageWaitTime,
                OnClickCloseArea);

void PopTooltip::SetData(std::string desc, bool autoClose, AppliEnum::FontColorType fontColorType,
                         std::function<void()> onCloseCallback) {
  // The blocking button is on only for a toast that waits for a tap.
  _blockButton->SetActive(!autoClose);
  _autoClose = autoClose;
  _description->SetText(std::move(desc));
  SetTextColor(fontColorType);
  _openedTime = Time::Now(Clock::Real);
  _openedFrame = Time::FrameCount();
  _onCloseCallback = std::move(onCloseCallback);

  Node& toast = _canvasGroup->GetNode();
  // Read before the toast is moved, since both slides are measured from it.
  _restY = toast.AnchoredPosition().y;
  toast.SetAnchoredPosition({toast.AnchoredPosition().x, _restY - kSlideDistance});
  _canvasGroup->SetAlpha(0);
  Slide(1, _restY, kSlideSeconds);
  // The delay includes the slide in: with a wait of 0.5 the toast starts to leave after 1 second
  // and is gone after 1.5.
  if (autoClose) Leave(kSlideSeconds + _messageWaitTime, kSlideSeconds);
}

void PopTooltip::SetTextColor(AppliEnum::FontColorType fontColorType) {
  _description->SetFontColor(fontColorType);
}

void PopTooltip::OnClickCloseArea() {
  if (_processingClose || Time::Now(Clock::Real) < _openedTime + _messageWaitTime) return;
  _processingClose = true;
  Leave(0, kSlideSeconds);
}

void PopTooltip::Dismiss() {
  if (!_autoClose || _processingClose || _openedFrame == Time::FrameCount()) return;
  _processingClose = true;
  // The leave scheduled by SetData is still pending or running, and would compete with the quicker
  // one below.
  _leave.Kill();
  Leave(0, kDismissSeconds);
}

void PopTooltip::StandOver(const Node& area) {
  const Vec2 middle = area.LocalRect().Center();
  // Goes through world space, because the area may lie under another parent with its own offset or
  // scale.
  const float x = GetNode().ToLocal(area.ToWorld({middle.x, middle.y, 0})).x;
  Node& toast = _canvasGroup->GetNode();
  // Changes only x, so a slide in progress, which animates y, is not disturbed.
  toast.SetAnchoredPosition({x, toast.AnchoredPosition().y});
}

Sequence PopTooltip::Slide(float alpha, float y, float seconds) {
  return Sequence(this)
      .Append(TweenAlpha(_canvasGroup, alpha, seconds))
      .Join(TweenAnchoredY(_canvasGroup->GetNode(), y, seconds));
}

void PopTooltip::Leave(float delay, float seconds) {
  _leave = Slide(0, _restY + kSlideDistance, seconds).SetDelay(delay).OnComplete([this] {
    GetNode().Destroy();
    if (_onCloseCallback) _onCloseCallback();
  });
}

}  // namespace ostrel
