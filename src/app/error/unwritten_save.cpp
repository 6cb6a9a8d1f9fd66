// A record that could not be written is told once, however many saves fail while the popup is open.
#include "engine/core/scoped.h"
#include "engine/os/files.h"
#include "service/billing/stand_in_store.h"
#include "service/user/local_save_file.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/popup/file_error_message.h"
#include "widgets/popup/simple_error_popup.h"

namespace ostrel {
namespace {

bool isTelling = false;

Task<> TellUnwritten(std::string title, std::string message) {
  const ScopedFlag telling(isTelling);
  // An error popup, which stands above a page that is still coming in, as the title is while it
  // starts: a message popup would wait under that page's mask.
  const auto popup = co_await ShowPopup<SimpleErrorPopup>();
  popup->SetTitleMessage(std::move(title), std::move(message));
  popup->SetButtonType(SimpleErrorButtons::CLOSE);
  co_await popup->Closed();
}

}  // namespace

void TellUnwrittenSave(const FileError& error) {
  if (!isTelling) {
    TellUnwritten(
        "保存できませんでした",
        "変更はそのまま使えますが、<br>保存できませんでした。<br>" + FileErrorMessage(error));
  }
}

// Nothing is paid for a purchase that the store could not write down.
void StandInStore::TellUnwrittenPurchase(const FileError& error) {
  if (!isTelling) {
    TellUnwritten(
        "購入できませんでした",
        "購入を記録できなかったため、<br>購入は行われていません。<br>" + FileErrorMessage(error));
  }
}

}  // namespace ostrel
