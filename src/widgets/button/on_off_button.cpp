/*
 * Draws a switch by swapping the base sprite and moving the circle between two x positions, then
 * reports the state.
 */
#include "widgets/button/on_off_button.h"

#include "engine/scene/register.h"
#include "engine/ui/image.h"

namespace ostrel {

OSTREL_REGISTER(OnOffButton, _base, _baseOn, _baseOff, _circle, _onPosX, _offPosX, _onText,
                _offText, OnClick);

void OnOffButton::Initialize(bool isOn, std::function<void(bool)> onChangeCallback) {
  // Forced, because `_isOn` starts as false and a first state of off would otherwise not be drawn.
  SetOnOff(isOn, true);
  _onChangeCallback = std::move(onChangeCallback);
}

void OnOffButton::SetOnOff(bool isOn, bool isForce) {
  if (isOn == _isOn && !isForce) return;
  _isOn = isOn;
  _base->SetSprite(isOn ? _baseOn : _baseOff);
  _circle->SetAnchoredPosition({isOn ? _onPosX : _offPosX, _circle->AnchoredPosition().y});
  if (_onText) _onText->SetActive(isOn);
  if (_offText) _offText->SetActive(!isOn);
  if (_onChangeCallback) _onChangeCallback(isOn);
}

}  // namespace ostrel
