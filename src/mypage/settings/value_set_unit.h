// A stepper with up to four step buttons and a reset: <value-set-unit>.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace ostrel {
class BaseButton;
class BaseRichText;
}  // namespace ostrel

namespace ostrel::InGameSettingTabContant {

// Shows one signed step and hands it to the callback on a click; it knows nothing of the current
// value or the limits.
class ValueSetUnitButton : public Component {
  OSTREL_COMPONENT(ValueSetUnitButton, Component)

 public:
  void Initialize(float value, std::function<void(float)> callback);
  void OnClick();

 private:
  Ref<BaseButton> _button;
  Ref<BaseRichText> _text;

  float _value = 0;
  std::function<void(float)> _onClickCallback;
};

// Until Initialize gives a range, min and max are both 0, and SetValue would turn each finite
// value into 0.
class ValueSetUnit : public Component {
  OSTREL_COMPONENT(ValueSetUnit, Component)

 public:
  struct InitData {
    float initValue = 0;
    // Digits after the point in the text only; the value itself is not rounded.
    int decimalPoint = 0;
    // Both bounds are themselves allowed values.
    float min = 0;
    float max = 0;
    // With their signs. A step of 0 has no button.
    float minus1Value = 0;
    float minus2Value = 0;
    float plus1Value = 0;
    float plus2Value = 0;
    bool isShowReset = false;
    float defaultValue = 0;
    // Gets the new value after a step or a reset, and may be empty.
    std::function<void(float)> onChange;
  };

  void Initialize(InitData data);
  // Without the callback.
  void SetValue(float value);
  void OnClickValue(float step);
  void OnClickReset();

 private:
  void UpdateCurrentValue();

  Ref<ValueSetUnitButton> _minus1UnitButton;
  Ref<ValueSetUnitButton> _minus2UnitButton;
  Ref<ValueSetUnitButton> _plus2UnitButton;
  Ref<ValueSetUnitButton> _plus1UnitButton;
  Ref<BaseButton> _buttonReset;
  Ref<BaseRichText> _textCurrentValue;

  InitData _initData;
  float _currentValue = 0;
};

}  // namespace ostrel::InGameSettingTabContant
