// Offers to try a failed request or download again.
#pragma once

#include "service/core/vyn_service_error_delegate.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseButton;
class FileError;
class BaseRichText;

enum class ConnectionErrorType { API, RESOURCE };

class ConnectionErrorPopup : public BasePopup {
  OSTREL_COMPONENT(ConnectionErrorPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/connectionerrorpopup_prefab";

  using ErrorType = ConnectionErrorType;
  using Answer = VynServiceErrorDelegate::ApiErrorOperationDelegate;

  // No retry helps against a critical error, so only the way to the title is offered.
  void SetData(ErrorType type, bool isCiritical);
  // Says what keeps a downloaded file from being written, and where, in place of the connection.
  void SetFileError(const FileError& error);
  // Says that a downloaded file was found missing or damaged, and where, in place of the
  // connection.
  void SetLostDownload(const std::filesystem::path& file);
  // Says that the server answered with something other than the file, in place of the connection.
  void SetServerFault();
  // Whom a retry goes to. Without this, it is the request that failed last.
  void SetAnswer(Answer answer) { _answer = std::move(answer); }

  // Only the first of these counts.
  void OnClickRetryAPI();
  void OnClickRetryResource();
  void OnClickTitle();

 private:
  Task<> OnCreate() override;
  Task<> OnClose(CloseType closeType) override;

  Ref<BaseRichText> _textBody;
  Answer _answer = VynServiceErrorDelegate::InvokeApiErrorOperationDelegate;
  bool _isDownloadPaused = false;
  bool _isClicked = false;
};

// Has a run of automatic lives press the button, if one is going on. Defined in src/app.
void OfferToAutoPlay(BaseButton& button);

}  // namespace ostrel
