/*
 * Writes the texts of a message popup and reports which button was pressed. The popup hands
 * message and warning on to its content component, where ids become texts before they are shown.
 */
#include "widgets/popup/message_popup.h"

#include "data/common/appli_enum/controls.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(MessagePopupContent, _message, _warning);

void MessagePopupContent::SetMessageByText(std::string message) {
  _message->SetText(std::move(message));
}

void MessagePopupContent::SetMessageByMessageId(int messageId) {
  SetMessageByText(MessageClientMasterAccessor::GetMessage(messageId));
}

void MessagePopupContent::SetWarningByText(std::string message) {
  _warning->SetActive(true);
  _warning->SetText(std::move(message));
}

void MessagePopupContent::SetWarningById(int messageId) {
  _warning->SetText(MessageClientMasterAccessor::GetMessage(messageId));
}

void MessagePopupContent::SetFontSize(AppliEnum::FontSize size) {
  _message->SetFontSize(size);
}

void MessagePopupContent::SetPlainDigits(bool plain) {
  _message->SetPlainDigits(plain);
}

OSTREL_REGISTER(MessagePopup, _messagePopupContent);

void MessagePopup::SetTitle(int titleId) {
  std::string title = MessageClientMasterAccessor::GetMessage(titleId);
  // Tested before the move below, after which the title's content is unspecified.
  SetHeader(!IsBlank(title));
  SetTitle(std::move(title));
}

void MessagePopup::SetButtonType(ShowButtonType showButtonType) {
  // The cast picks the base's overload; without it this method would call itself. The base
  // receives the enumerator's position, so their order matters: `CLOSE_AND_CONFIRM` arrives as 5.
  SetButtonType(static_cast<int>(showButtonType));
}

void MessagePopup::SetWarning(std::string message) {
  if (!IsBlank(message)) _messagePopupContent->SetWarningByText(std::move(message));
}

Task<> MessagePopup::OnClickPositive() {
  // The callback runs before the base handles the click.
  CallIfSet(callBackConfirm);
  return BasePopup::OnClickPositive();
}

Task<> MessagePopup::OnClickClose() {
  CallIfSet(callBackClose);
  return {};
}

}  // namespace ostrel
