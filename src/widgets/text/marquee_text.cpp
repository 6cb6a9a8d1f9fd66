/*
 * SetUpScroll sizes and places the text and decides whether it may move; Update then shifts it
 * each frame and wraps it round. Axis and Sign reduce the four directions to a component index and
 * a factor, so one formula serves them all.
 */
#include "widgets/text/marquee_text.h"

#include "engine/core/timer.h"
#include "engine/scene/register.h"
#include "engine/ui/text.h"

namespace ostrel {

OSTREL_REGISTER(MarqueeText, _rootRectTransform, _text, _scrollSpeed, _directionType, _actionType,
                _delaySec);

void MarqueeText::SetText(std::string message) {
  _text->SetText(std::move(message));
  SetUpScroll();
}

int MarqueeText::Axis() const {
  return _directionType == DirectionType::Up || _directionType == DirectionType::Down ? 1 : 0;
}

float MarqueeText::Sign() const {
  return _directionType == DirectionType::Up || _directionType == DirectionType::Right ? 1 : -1;
}

void MarqueeText::SetUpScroll() {
  // The box's size is read next, so its layout has to be current.
  Layout::Rebuild(*_rootRectTransform);
  const Vec2 box = _rootRectTransform->Size();
  const float fullWidth = _text->PreferredWidth();
  // A vertical marquee wraps its text to the box's width; a horizontal one keeps the text at its
  // full width.
  const float width = Axis() == 0 ? fullWidth : std::min(fullWidth, box.x);
  const Vec2 size{width, _text->PreferredHeight(width)};

  // The text starts with its leading edge on the box's.
  Vec2 position;
  // Moving left, a box of 200 and a text of 300 give -1 * (200 - 300) / 2 = 50, which puts both
  // left edges at -100.
  position[Axis()] = Sign() * (box[Axis()] - size[Axis()]) / 2;
  _text->GetNode().SetSize(size);
  _text->GetNode().SetAnchoredPosition(position);

  // A delay left from an earlier text would otherwise start this one too soon.
  _delay.Cancel();
  _canScroll = _delaySec <= 0 && ShouldScroll();
  if (_delaySec > 0)
    _delay = Timer::After(this, _delaySec, [this] { _canScroll = ShouldScroll(); });
}

bool MarqueeText::ShouldScroll() const {
  if (_text->GetText().empty() || _actionType == ActionType::None) return false;
  return _actionType == ActionType::Allways ||
         _rootRectTransform->Size()[Axis()] < _text->GetNode().Size()[Axis()];
}

void MarqueeText::Update() {
  if (!_canScroll) return;
  Node& text = _text->GetNode();
  const float reach = (_rootRectTransform->Size() + text.Size())[Axis()] / 2;
  Vec2 position = text.AnchoredPosition();
  position[Axis()] += Sign() * _scrollSpeed * Time::Delta();
  // For that box and text the reach is 250, where the text has just left the box: past -250 it
  // comes back in from 250.
  if (Sign() * position[Axis()] > reach) position[Axis()] = -Sign() * reach;
  text.SetAnchoredPosition(position);
}

}  // namespace ostrel
