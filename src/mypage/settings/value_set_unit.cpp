/*
 * Runs a number stepper. A step button passes its signed step to OnClickValue, which adds it,
 * clamps the sum, redraws the text and reports the result. A reset jumps to the default value and
 * reports it too.
 */
#include "mypage/settings/value_set_unit.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "widgets/button/base_button.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel::InGameSettingTabContant {

OSTREL_REGISTER(ValueSetUnitButton, _button, _text, OnClick);
OSTREL_REGISTER(ValueSetUnit, _minus1UnitButton, _minus2UnitButton, _plus2UnitButton,
                _plus1UnitButton, _buttonReset, _textCurrentValue, OnClickReset);

void ValueSetUnitButton::Initialize(float value, std::function<void(float)> callback) {
  _value = value;
  _onClickCallback = std::move(callback);
  // A negative number brings its own sign, so 0.5 shows as +0.5 and -0.5 as -0.5.
  _text->SetText(fmt::format("{}{}", value > 0 ? "+" : "", value));
}

void ValueSetUnitButton::OnClick() {
  if (_onClickCallback) _onClickCallback(_value);
}

void ValueSetUnit::Initialize(InitData data) {
  _initData = std::move(data);
  _currentValue = _initData.initValue;
  UpdateCurrentValue();
  const auto offer = [this](ValueSetUnitButton& button, float step) {
    // Set in both cases, so that a second Initialize can bring back a button that the first one
    // hid.
    button.SetActive(step != 0);
    if (step != 0) button.Initialize(step, Bind(this, &Self::OnClickValue));
  };
  offer(*_minus1UnitButton, _initData.minus1Value);
  offer(*_minus2UnitButton, _initData.minus2Value);
  offer(*_plus1UnitButton, _initData.plus1Value);
  offer(*_plus2UnitButton, _initData.plus2Value);
  _buttonReset->SetActive(_initData.isShowReset);
}

void ValueSetUnit::SetValue(float value) {
  // With a range of 0 to 10, 12 becomes 10 and -3 becomes 0.
  _currentValue = std::max(std::min(value, _initData.max), _initData.min);
  UpdateCurrentValue();
}

void ValueSetUnit::OnClickValue(float step) {
  SetValue(_currentValue + step);
  // The clamped value is reported, so a step at the limit still calls back, with the same number.
  if (_initData.onChange) _initData.onChange(_currentValue);
}

void ValueSetUnit::OnClickReset() {
  _currentValue = _initData.defaultValue;
  UpdateCurrentValue();
  if (_initData.onChange) _initData.onChange(_currentValue);
}

void ValueSetUnit::UpdateCurrentValue() {
  _textCurrentValue->SetText(fmt::format("{:.{}f}", _currentValue, _initData.decimalPoint));
}

}  // namespace ostrel::InGameSettingTabContant
