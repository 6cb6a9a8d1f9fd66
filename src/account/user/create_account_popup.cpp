#include "account/user/create_account_popup.h"

#include "account/appli_cloud_service_manager.h"
#include "account/user/account_reset.h"
#include "account/user/appli_user_manager.h"
#include "account/user/auth_controller.h"
#include "data/api/requests/account_requests.h"
#include "data/saves/local_save_data_transfer_user_info.h"
#include "engine/scene/register.h"
#include "widgets/button/base_toggle_button.h"

namespace ostrel {

OSTREL_REGISTER(CreateAccountPopup, _recreateToggleButton);

Task<> CreateAccountPopup::OnClickPositive() {
  if (_isOkClicked) return {};
  _isOkClicked = true;
  if (_recreateToggleButton->IsOn()) {
    DeleteUserAndCreateNewAccount();
  } else {
    DleteLocalUserData();
  }
  return {};
}

Task<> CreateAccountPopup::DeleteUserAndCreateNewAccount() {
  if (!co_await AppliUserManager::CrateSession()) {
    _isOkClicked = false;
    co_return;
  }
  const auto request = std::make_shared<UserDeleteRequest>();
  co_await request->Post();
  if (!request->ok) {
    _isOkClicked = false;
    co_return;
  }
  const auto& saved = LocalSaveDataTransferUserInfo::Instance();
  AppliCloudServiceManager::instance->Auth()->DeleteUser(saved.type, saved.Email(),
                                                         saved.Password());
  DleteLocalUserData();
}

void CreateAccountPopup::DleteLocalUserData() {
  AccountReset::ResetLocalAccount();
  Close(true);
}

}  // namespace ostrel
