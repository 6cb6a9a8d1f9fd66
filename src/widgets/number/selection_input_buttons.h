// One row of step buttons of a number chooser. A template may leave any of them out.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace ostrel {

class BaseButton;
class BaseRichText;

class SelectionInputButtons : public Component {
  OSTREL_COMPONENT(SelectionInputButtons, Component)

 public:
  void SetEnable(bool canDecrease, bool canIncrease);
  // The steps without their signs.
  void SetStepTexts(std::string_view step, std::string_view bigStep);

 private:
  OptionalRef<BaseButton> _resetButton;
  OptionalRef<BaseButton> _maxButton;
  OptionalRef<BaseButton> _increaseButton;
  OptionalRef<BaseButton> _decreaseButton;
  OptionalRef<BaseButton> _moreIncreaseButton;
  OptionalRef<BaseButton> _moreDecreaseButton;
  OptionalRef<BaseRichText> _textIncreaseValue;
  OptionalRef<BaseRichText> _textDecreaseValue;
  OptionalRef<BaseRichText> _textMoreIncreaseValue;
  OptionalRef<BaseRichText> _textMoreDecreaseValue;
};

}  // namespace ostrel
