/*
 * Holds one on/off state and draws it with the pair of sprites that belongs to the toggle's type.
 * Clicks and outside calls both end in SetOnOff, which redraws before it calls back.
 */
#include "widgets/button/base_toggle_button.h"

#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(BaseToggleButton, _id, _type, _offSprite, _onSprite, _offSpriteRadio,
                _onSpriteRadio, _imgCheckBox, _text, _isOn, OnClick);

void BaseToggleButton::SetText(std::string text) {
  _text->SetText(std::move(text));
}

void BaseToggleButton::SetType(ToggleType type) {
  _type = type;
  SetImage();
}

void BaseToggleButton::SetOnOff(bool isOn) {
  // The new state is stored first, so the redraw and the callback already see it.
  if (std::exchange(_isOn, isOn) != isOn) OnValueChanged();
}

void BaseToggleButton::OnValueChanged() {
  SetImage();
  if (const Callback callback = _onChangeCallback) callback(this);
}

void BaseToggleButton::SetImage() {
  if (_type == ToggleType::CheckBox) _imgCheckBox->SetSprite(_isOn ? _onSprite : _offSprite);
  if (_type == ToggleType::RadioButton)
    _imgCheckBox->SetSprite(_isOn ? _onSpriteRadio : _offSpriteRadio);
}

}  // namespace ostrel
