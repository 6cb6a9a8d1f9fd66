/*
 * Shows the window for a failed request or download and carries out the player's choice.
 * ShowErrorRetryPopup gives Show a setup step that calls SetData, which picks the text, the
 * buttons and the click callbacks. The setters for other faults replace title and text only, so
 * the callbacks from SetData stay in force. The click handlers share _isClicked, so one answer at
 * most goes out, and OnClose uses the same path to resume a paused download.
 */
#include "shell/popup/connection_error_popup.h"

#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "engine/text/markup.h"
#include "service/resources/appli_resource_manager.h"
#include "shell/page/shell_destinations.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/popup/file_error_message.h"
#include "shell/popup/root_popup.h"
#include "widgets/button/base_button.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

const char* BodyOf(ConnectionErrorType type) {
  switch (type) {
    case ConnectionErrorType::API:
      return "通信が失敗しました\nリトライしますか？";
    case ConnectionErrorType::RESOURCE:
      return "ダウンロード失敗しました\n\n通信環境、もしくは端末の空き容量を\nご確認の上、再度お試"
             "しください";
  }
  // Both cases return, so only a value that is neither enumerator gets here.
  return "予期せぬエラーが発生しました\nタイトルへ戻ります";
}

}  // namespace

OSTREL_REGISTER(ConnectionErrorPopup, _textBody);

Task<Ref<ConnectionErrorPopup>> AppliUiPopupManager::ShowErrorRetryPopup(
    ConnectionErrorType errorType, bool ciritical) {
  // Captured by copy, so the setup step does not depend on this function still running.
  return Show<ConnectionErrorPopup>(
      ConnectionErrorPopup::kPrefab,
      [=](ConnectionErrorPopup& popup) { popup.SetData(errorType, ciritical); });
}

void ConnectionErrorPopup::SetFileError(const FileError& error) {
  SetTitle("保存エラー");
  _textBody->SetText("ダウンロードしたデータを保存できませんでした<br><br>" +
                     FileErrorMessage(error));
}

void ConnectionErrorPopup::SetLostDownload(const std::filesystem::path& file) {
  SetTitle("データエラー");
  _textBody->SetText(
      "ダウンロードしたデータが壊れています。<br>"
      "次に使うときに、もう一度ダウンロードします。<br>" +
      ShownPath(file));
}

void ConnectionErrorPopup::SetServerFault() {
  SetTitle("データエラー");
  _textBody->SetText(
      "ダウンロード失敗しました<br><br>サーバーから正しいデータが届きませんでした。<br>"
      "時間をおいて、再度お試しください");
}

void ConnectionErrorPopup::SetUnprovenServer() {
  SetTitle("接続エラー");
  _textBody->SetText(
      "応答したプログラムは、このゲームの<br>サーバーであることを示せませんでした。<br>"
      "そのため、何も送っていません。<br>"
      "サーバーとゲームを起動し直してください。");
}

void ConnectionErrorPopup::SetData(ErrorType type, bool isCiritical) {
  _textBody->SetText(BodyOf(type));
  // RESOURCE with false gives true; RESOURCE with true, or API with either, gives false. Besides
  // showing the second button, the flag makes OnClose resume the download.
  _isDownloadPaused = type == ErrorType::RESOURCE && !isCiritical;
  _showNagativeButton = _isDownloadPaused;
  SetCallbackNegative(Bind(this, &Self::OnClickTitle));

  if (_isDownloadPaused) {
    SetCallbackPositive(Bind(this, &Self::OnClickRetryResource));
  } else if (type == ErrorType::API) {
    SetCallbackPositive(Bind(this, &Self::OnClickRetryAPI));
  } else {
    SetPositiveButtonName("タイトルへ");
    SetCallbackPositive(Bind(this, &Self::OnClickTitle));
  }
}

Task<> ConnectionErrorPopup::OnCreate() {
  OfferToAutoPlay(*rootPopup->GetPositiveButton());
  return {};
}

void ConnectionErrorPopup::OnClickRetryAPI() {
  // std::exchange stores true and returns the old value, so a second tap finds true and sends
  // nothing.
  if (!std::exchange(_isClicked, true)) _answer(VynEnum::HttpErrorOperationType::RETRY);
}

void ConnectionErrorPopup::OnClickRetryResource() {
  if (!std::exchange(_isClicked, true)) AppliResourceManager::Retry();
}

void ConnectionErrorPopup::OnClickTitle() {
  if (!std::exchange(_isClicked, true)) ReturnToTitle();
}

// A page change closes every popup, and would then wait on the paused downloader for good.
Task<> ConnectionErrorPopup::OnClose(CloseType closeType) {
  // If a button was clicked before, _isClicked makes this call do nothing, so Retry is not called
  // twice.
  if (_isDownloadPaused) OnClickRetryResource();
  return BasePopup::OnClose(closeType);
}

}  // namespace ostrel
