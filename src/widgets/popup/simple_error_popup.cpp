/*
 * Builds an error popup from message ids or ready texts and routes its two buttons. The id
 * overloads look their text up in the client's message table and end in the same string setters as
 * the direct ones. On a click, the callbacks run in a different order relative to the popup's own
 * handling: confirm calls its callback first, close calls it last.
 */
#include "widgets/popup/simple_error_popup.h"

#include "data/master/message_tables.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/scene/register.h"
#include "shell/page/appli_ui_view_transition_manager.h"
#include "shell/page/shell_destinations.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(SimpleErrorPopup, _description);

void SimpleErrorPopup::SetData(int titleId, int errorMessageId, const std::string& addMessage,
                               ShowButtonType showButtonType) {
  SetTitle(titleId);
  SetMessageData(errorMessageId, addMessage);
  SetButtonType(showButtonType);
}

void SimpleErrorPopup::SetTitle(int titleId) {
  // The text overload called here is BasePopup's.
  SetTitle(MessageClientMasterAccessor::GetMessage(titleId));
}

void SimpleErrorPopup::SetMessageData(int serverErrorCode, const std::string& addMessage) {
  // Both bounds count: 500000 and 599999 give the session text, 600000 the general one. The code
  // itself is not shown.
  const bool isSessionError = serverErrorCode >= 500000 && serverErrorCode <= 599999;
  std::string message = MessageClientMasterAccessor::GetMessage(
      isSessionError ? MessageId::kSessionError : MessageId::kGeneralError);
  if (!addMessage.empty()) message += "\n" + addMessage;
  SetMessage(std::move(message));
}

void SimpleErrorPopup::SetTitleMessage(std::string title, std::string message) {
  SetTitle(std::move(title));
  SetMessage(std::move(message));
}

void SimpleErrorPopup::SetMessage(std::string message) {
  _description->SetText(std::move(message));
}

void SimpleErrorPopup::SetButtonType(ShowButtonType showButtonType) {
  // CONFIRM turns off the first flag and CLOSE the second; another value leaves both on.
  BasePopup::SetButtonType(showButtonType != ShowButtonType::CONFIRM,
                           showButtonType != ShowButtonType::CLOSE);
}

Task<> SimpleErrorPopup::OnClickPositive() {
  CallIfSet(callBackConfirm);
  return BasePopup::OnClickPositive();
}

Task<> SimpleErrorPopup::OnClickClose() {
  if (!ServerData::userInfo->IsCompleteTutorial()) co_return co_await ReturnToTitle();
  // Awaited first, so the callback starts after the transition manager's close has finished.
  co_await AppliUiViewTransitionManager::instance->Close();
  CallIfSet(callBackClose);
}

}  // namespace ostrel
