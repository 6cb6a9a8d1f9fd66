/*
 * Switches the buttons of a row by the direction they move the number, and writes the signed steps
 * on their labels, passing over whatever the template left out.
 */
#include "widgets/number/selection_input_buttons.h"

#include "engine/scene/register.h"
#include "widgets/button/base_button.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(SelectionInputButtons, _resetButton, _maxButton, _increaseButton, _decreaseButton,
                _moreIncreaseButton, _moreDecreaseButton, _textIncreaseValue, _textDecreaseValue,
                _textMoreIncreaseValue, _textMoreDecreaseValue);

void SelectionInputButtons::SetEnable(bool canDecrease, bool canIncrease) {
  // Reset goes with the decreasing buttons and max with the increasing ones, so at the lower bound
  // reset is disabled too.
  for (const auto& button : {_resetButton, _decreaseButton, _moreDecreaseButton}) {
    if (button) button->SetEnable(canDecrease);
  }
  for (const auto& button : {_maxButton, _increaseButton, _moreIncreaseButton}) {
    if (button) button->SetEnable(canIncrease);
  }
}

void SelectionInputButtons::SetStepTexts(std::string_view step, std::string_view bigStep) {
  const auto show = [](const Ref<BaseRichText>& label, char sign, std::string_view amount) {
    // The sign is put in front of the text as given: '+' and "10" make "+10".
    if (label) label->SetText(sign + std::string(amount));
  };
  show(_textIncreaseValue, '+', step);
  show(_textDecreaseValue, '-', step);
  show(_textMoreIncreaseValue, '+', bigStep);
  show(_textMoreDecreaseValue, '-', bigStep);
}

}  // namespace ostrel
