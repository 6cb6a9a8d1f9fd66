// A record that could not be written is told once, however many saves fail while the popup is open.
#include "engine/core/scoped.h"
#include "engine/os/files.h"
#include "service/user/local_save_file.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/popup/file_error_message.h"
#include "widgets/popup/simple_error_popup.h"

namespace ostrel {
namespace {

bool isTelling = false;

Task<> Tell(std::string message) {
  const ScopedFlag telling(isTelling);
  // An error popup, which stands above a page that is still coming in, as the title is while it
  // starts: a message popup would wait under that page's mask.
  const auto popup = co_await ShowPopup<SimpleErrorPopup>();
  popup->SetTitleMessage("保存できませんでした",
                         "変更はそのまま使えますが、<br>保存できませんでした。<br>" + message);
  popup->SetButtonType(SimpleErrorButtons::CLOSE);
  co_await popup->Closed();
}

}  // namespace

void TellUnwrittenSave(const FileError& error) {
  if (!isTelling) Tell(FileErrorMessage(error));
}

}  // namespace ostrel
