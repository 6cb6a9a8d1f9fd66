/*
 * Leads from the title's menu to the other popups: transfer, notices, contact, cache clear and
 * account creation. Most handlers just open their popup and wait for it; the transfer first looks
 * at the local save to choose between three ways on.
 */
#include "app/title/popups/top_menu_popup.h"

#include <optional>

#include "account/account_screens.h"
#include "account/user/appli_user_manager.h"
#include "app/title/damaged_data.h"
#include "app/title/popups/cache_clear_popup.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "mypage/information_popup.h"
#include "service/user/local_save_error.h"
#include "service/user/local_save_player_info.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/base_button.h"

namespace ostrel {

OSTREL_REGISTER(TopMenuPopup, _buttonCreateAccount, OnClickDataTransfer, OnClickNotice,
                OnClickContact, OnClickCacheClear, OnClickCreateAccount);

Task<> TopMenuPopup::OnClickDataTransfer() {
  // Three states: true for a stored player id, false for a blank one, and empty when reading the
  // save threw.
  std::optional<bool> isRegistered;
  try {
    isRegistered = !IsBlank(LocalSavePlayerInfo::Instance().playerId);
  } catch (const LocalSaveError&) {
  }
  // The damaged popup's own road to a transfer first removes what cannot be read.
  if (!isRegistered) return DamagedData::ShowDamagedDataPopup();
  // A registered player would lose the present data to the transfer, so that case goes through a
  // confirmation first.
  return *isRegistered ? ShowOverwriteConfirmPopup() : ShowTransferTypeSelectPopup(false);
}

Task<> TopMenuPopup::OnClickNotice() {
  co_await ShowPopup<InformationPopup>(std::make_shared<StaticInformationLoader>(), true);
}

Task<> TopMenuPopup::OnClickContact() {
  co_await AppliUiPopupManager::ShowInquery();
}

Task<> TopMenuPopup::OnClickCacheClear() {
  co_await ShowPopup<CacheClearPopup>();
}

Task<> TopMenuPopup::OnClickCreateAccount() {
  co_await RunCreateAccountPopup();
  // Creating an account may have changed the registration, which the button's state depends on.
  UpdateCreateAccountButton();
}

void TopMenuPopup::UpdateCreateAccountButton() {
  if (!AppliUserManager::IsRegistered()) _buttonCreateAccount->SetEnable(false);
}

}  // namespace ostrel
