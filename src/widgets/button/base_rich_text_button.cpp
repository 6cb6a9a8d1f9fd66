/*
 * Puts a label on the base button. The stored text is written to the label at wake-up, and later
 * changes go through the same setter.
 */
#include "widgets/button/base_rich_text_button.h"

#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(BaseRichTextButton, _textObject, text);

void BaseRichTextButton::Awake() {
  BaseButton::Awake();
  SetText(text);
}

void BaseRichTextButton::SetText(std::string t) {
  // At wake-up, a blank `text` leaves the template's own label showing.
  if (IsBlank(t)) return;
  text = std::move(t);
  _textObject->SetText(text);
  _textObject->SetActive(true);
}

void BaseRichTextButton::SetFontColor(AppliEnum::FontColorType fontColorType) {
  _textObject->SetFontColor(fontColorType);
}

void BaseRichTextButton::SetTextLineSpacing(float spacing) {
  if (_textObject) _textObject->SetTextLineSpacing(spacing);
}

}  // namespace ostrel
