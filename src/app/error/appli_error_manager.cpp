/*
 * Turns failed requests and failed downloads into popups. SetErrorHandle hands the two callbacks
 * to VynServiceErrorDelegate. For a failed request, ApiErrorCallBack lets ShowPopupFor pick the
 * popup, waits until it closes and then answers the request, so the caller stays suspended while
 * the player reads. The pick goes from the transport to the result code: HTTP status, network, one
 * special code, then the code's type. A failed download takes a shorter path:
 * ResourceErrorCallBack opens a retry popup, adds what is known about the cause and answers
 * nothing itself.
 */
#include "app/error/appli_error_manager.h"

#include "app/error/server_notice_popups.h"
#include "data/common/appli_enum/server_results.h"
#include "data/master/message_id.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "engine/scene/register.h"
#include "shell/appli_initial_status_manager.h"
#include "shell/page/shell_destinations.h"
#include "shell/popup/connection_error_popup.h"
#include "shell/popup/root_popup.h"
#include "widgets/popup/simple_error_popup.h"

namespace ostrel {
namespace {

using AppliEnum::ServerErrorType;
using VynEnum::HttpErrorOperationType;

// Integer division drops the last five digits: 300002 / 100000 gives 3, and any code from 0 to
// 99999 gives 0. A quotient without an enumerator is still a valid value and ends in the default
// case of ShowPopupFor.
ServerErrorType TypeOf(int resultCode) {
  constexpr int kCodesPerType = 100000;
  return static_cast<ServerErrorType>(resultCode / kCodesPerType);
}

// The result with which the server says that its file of players is damaged.
constexpr int kDamagedServerResult = 300002;

// The stand-in server keeps its players in the data folder, beside the game's own data. No wait
// mends the file, so the popup says what does.
Task<Ref<BasePopup>> ShowDamagedServerPopup() {
  const auto popup = co_await ShowPopup<SimpleErrorPopup>();
  popup->SetTitleMessage(
      "サーバーのデータが壊れています",
      "サーバーのプレイヤーのデータが壊れていて、<br>読み込めません。待っても直りません。<br>"
      "ゲームを終了して、データフォルダの<br>server/players.db をバックアップから<br>"
      "戻してください。取り除いたときは、<br>タイトルのメニューの「アカウントの作り直し」<br>"
      "から新しくはじめられます。");
  popup->SetButtonType(SimpleErrorButtons::CONFIRM);
  popup->SetPositiveButtonName("タイトルへ");
  // Without the close icon the confirm button remains, and that one goes to the title.
  popup->GetRootPopup()->SetCloseIcon(false);
  popup->callBackConfirm = ReturnToTitle;
  co_return popup;
}

// A nonzero result code outweighs the HTTP status: such an error is judged by its code even if the
// status is an error too. The request may be null, so it is tested before it is asked.
bool IsHttpErrorStatus(const ApiErrorObject& error) {
  return error.resultCode == 0 && error.webRequest &&
         error.webRequest->Result() == WebResult::kHttpError;
}

}  // namespace

OSTREL_REGISTER(AppliErrorManager);

void AppliErrorManager::SetErrorHandle() {
  VynServiceErrorDelegate::SetApiErrorDelegate(Bind(this, &Self::ApiErrorCallBack));
  VynServiceErrorDelegate::SetResourceErrorDelegate(Bind(this, &Self::ResourceErrorCallBack));
}

Task<> AppliErrorManager::ApiErrorCallBack(ApiErrorObject errorObject) {
  // Answered and left at once, so no popup opens and the CLOSE at the end isn't sent as well.
  if (TypeOf(errorObject.resultCode) == ServerErrorType::POPUP_IGNORE) {
    errorObject.answer(HttpErrorOperationType::IGNORE_ERROR);
    co_return;
  }
  // An exception while the popup opens or is awaited is reported and goes no further; control
  // still reaches the answer below, without which the request would wait forever.
  try {
    const Ref<BasePopup> popup = co_await ShowPopupFor(errorObject);
    co_await popup->Closed();
  } catch (...) {
    ReportException(std::current_exception());
  }
  // A popup that led to the title has ended the request already; after any other the player stays.
  errorObject.answer(HttpErrorOperationType::CLOSE);
}

Task<Ref<BasePopup>> AppliErrorManager::ShowPopupFor(ApiErrorObject error) {
  // Tested ahead of isNetworkError, so an error with both marks leads to the title instead of
  // offering a retry. The code passed on is 0, as the server gave none.
  if (IsHttpErrorStatus(error))
    co_return co_await ShowErrorPopup(ServerErrorType::POPUP_GO_TITLE, 0);
  if (error.isNetworkError) {
    const auto popup = co_await AppliUiPopupManager::ShowErrorRetryPopup(
        ConnectionErrorPopup::ErrorType::API, false);
    // The retry popup gets the answer too, so it can reply by itself before ApiErrorCallBack sends
    // CLOSE.
    popup->SetAnswer(error.answer);
    if (error.webRequest && error.webRequest->IsUnprovenPeer()) popup->SetUnprovenServer();
    co_return popup;
  }

  // Has to come before the switch: by type, 300002 counts as 3 and would be handled like every
  // other code from 300000 to 399999.
  if (error.resultCode == kDamagedServerResult) co_return co_await ShowDamagedServerPopup();

  switch (const ServerErrorType type = TypeOf(error.resultCode)) {
    case ServerErrorType::POPUP_GO_STORE:
      co_return co_await ShowPopup<UpdateAppPopup>();
    case ServerErrorType::POPUP_RESOURCE_UPDATE: {
      const auto popup = co_await ShowPopup<UpdateResoucePopup>();
      // Cleared once the popup has opened, without waiting for a press. If opening it throws, the
      // flag keeps its value.
      AppliInitialStatusManager::instance().isEnvironmentPrepared = false;
      co_return popup;
    }
    case ServerErrorType::POPUP_MAINTENANCE: {
      const auto popup = co_await ShowPopup<MaintenancePopup>();
      // The popup needs the whole code, not its type: on closing, it compares the code with the
      // one for close-only maintenance to decide between staying and the title.
      popup->SetData(error.resultCode, error.errorMessage);
      co_return popup;
    }
    default:
      // Takes the types without a case above, and quotients that match no enumerator.
      co_return co_await ShowErrorPopup(type, error.resultCode);
  }
}

Task<Ref<SimpleErrorPopup>> AppliErrorManager::ShowErrorPopup(ServerErrorType errorType,
                                                              int resultCode) {
  const auto popup = co_await ShowPopup<SimpleErrorPopup>();
  const bool isCloseOnly = errorType == ServerErrorType::POPUP_CLOSE_ONLY;
  popup->SetData(MessageId::kServerErrorTitle, resultCode, "",
                 isCloseOnly ? SimpleErrorButtons::CLOSE : SimpleErrorButtons::CONFIRM);
  if (isCloseOnly) {
    // Emitted after SetData, so listeners receive a popup that already has its text and buttons.
    // The other types emit nothing.
    closeOnlyPopupOpenSubject.Emit(popup);
  } else {
    popup->SetPositiveButtonName("タイトルへ");
    popup->GetRootPopup()->SetCloseIcon(false);
    popup->callBackConfirm = ReturnToTitle;
  }
  co_return popup;
}

Task<> AppliErrorManager::ResourceErrorCallBack(ResourceManagerErrorObject errorObject) {
  using enum VynEnum::ResourceManagerErrorType;
  const bool isCritical =
      errorObject.errorType == HASH_ERROR || errorObject.errorType == FILE_NOT_FOUND;
  const auto popup = co_await AppliUiPopupManager::ShowErrorRetryPopup(
      ConnectionErrorPopup::ErrorType::RESOURCE, isCritical);
  // A file error takes precedence over a server fault: with both set, only the file error is
  // shown. The lost file and the unproven server are added independently of it.
  if (popup && errorObject.fileError) popup->SetFileError(*errorObject.fileError);
  if (popup && !errorObject.lostFile.empty()) popup->SetLostDownload(errorObject.lostFile);
  if (popup && errorObject.isServerFault && !errorObject.fileError) popup->SetServerFault();
  if (popup && errorObject.isUnprovenServer) popup->SetUnprovenServer();
}

}  // namespace ostrel
