/*
 * Writes the present choice on the button, in a smaller font when it is long.
 */
#include "widgets/button/switching_button.h"

#include "engine/scene/register.h"
#include "engine/text/utf.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(SwitchingButton, _textCurrentValue, onClick, OnClick);

void SwitchingButton::SetFilterState(bool isFiltered) {
  SetCurrentValue(isFiltered ? "ON" : "OFF");
}

void SwitchingButton::SetCurrentValue(std::string text) {
  constexpr int kLongValue = 7;
  // Six UTF-16 units keep the default size, seven take the smaller. The length must be read before
  // the text is moved away.
  _textCurrentValue->SetFontSize(Utf16Length(text) < kLongValue ? _defaultFontsize : _minFontsize);
  _textCurrentValue->SetText(std::move(text));
}

}  // namespace ostrel
