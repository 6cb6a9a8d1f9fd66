// The doors of account_screens.h that lead to the transfer and deletion popups.
#include "account/account_screens.h"
#include "account/user/create_account_popup.h"
#include "account/user/title_transfer_popups.h"
#include "shell/popup/appli_ui_popup_manager.h"

namespace ostrel {

Task<> ShowTransferTypeSelectPopup(bool isOverwrite) {
  co_await ShowPopup<TypeSelectPopup>(isOverwrite);
}

Task<> ShowOverwriteConfirmPopup() {
  co_await ShowPopup<OverwriteConfirmPopup>();
}

Task<> RunCreateAccountPopup() {
  co_await RunPopup<CreateAccountPopup>();
}

Task<> ShowRegisteredPopup() {
  co_await ShowPopup<RegisteredPopup>();
}

}  // namespace ostrel
