#include "widgets/tooltip/pop_tooltip.h"

#include "engine/anim/node_tweens.h"
#include "engine/core/time.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas_group.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideDistance = 50;

}  // namespace

OSTREL_REGISTER(PopTooltip, _description, _canvasGroup, _blockButton, _messageWaitTime,
                OnClickCloseArea);

void PopTooltip::SetData(std::string desc, bool autoClose, AppliEnum::FontColorType fontColorType,
                         std::function<void()> onCloseCallback) {
  _blockButton->SetActive(!autoClose);
  _description->SetText(std::move(desc));
  SetTextColor(fontColorType);
  _openedTime = Time::Now(Clock::Real);
  _onCloseCallback = std::move(onCloseCallback);

  Node& toast = _canvasGroup->GetNode();
  toast.SetAnchoredPosition({toast.AnchoredPosition().x, -kSlideDistance});
  _canvasGroup->SetAlpha(0);
  Slide(1, 0);
  if (autoClose) Leave(kSlideSeconds + _messageWaitTime);
}

void PopTooltip::SetTextColor(AppliEnum::FontColorType fontColorType) {
  _description->SetFontColor(fontColorType);
}

void PopTooltip::OnClickCloseArea() {
  if (_processingClose || Time::Now(Clock::Real) < _openedTime + _messageWaitTime) return;
  _processingClose = true;
  Leave(0);
}

Sequence PopTooltip::Slide(float alpha, float y) {
  return Sequence(this)
      .Append(TweenAlpha(_canvasGroup, alpha, kSlideSeconds))
      .Join(TweenAnchoredY(_canvasGroup->GetNode(), y, kSlideSeconds));
}

void PopTooltip::Leave(float delay) {
  Slide(0, kSlideDistance).SetDelay(delay).OnComplete([this] {
    GetNode().Destroy();
    if (_onCloseCallback) _onCloseCallback();
  });
}

}  // namespace ostrel
