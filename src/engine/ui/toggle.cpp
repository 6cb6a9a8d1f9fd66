/*
 * Holds an on/off state and keeps the checkmark in line with it.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(Toggle, onValueChanged, _isOn, _interactable, _checkmark);

void Toggle::SetOn(bool isOn) {
  if (_isOn == isOn) return;
  SetOnWithoutNotify(isOn);
  // Comes after the state and the checkmark have changed, so a handler sees both as new.
  onValueChanged.Emit(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn) {
  _isOn = isOn;
  Show();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (_interactable) SetOn(!_isOn);
}

void Toggle::Show() {
  if (_checkmark) _checkmark->SetActive(_isOn);
}

}  // namespace ostrel
