#include "account/user/data_transfer_page.h"

#include "account/user/appli_cloud_service_manager.h"
#include "account/user/auth_controller.h"
#include "account/user/data_transfer_register_popups.h"
#include "data/api/requests/account_requests.h"
#include "data/saves/local_save_data_transfer_user_info.h"
#include "engine/scene/register.h"
#include "shell/destinations.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/base_button.h"

namespace ostrel {

OSTREL_REGISTER(DataTransferPrefabSceneController, _signInWithApple, _buttonMail, _noKeyringNotice,
                OnClickMail, OnClickApple, OnClickGoogle);

namespace {

using AppliEnum::DataTransferType;

Ref<AuthController> Auth() {
  return AppliCloudServiceManager::instance->Auth();
}

}  // namespace

Task<> DataTransferPrefabSceneController::OnCreate() {
  // No phone of that maker runs this game, so there is never an Apple ID to sign in with.
  _signInWithApple->SetActive(false);
  const bool canKeepLogin = LocalSaveDataTransferUserInfo::CanKeepLogin();
  _buttonMail->SetEnable(canKeepLogin);
  _noKeyringNotice->SetActive(!canKeepLogin);
  return {};
}

Task<> DataTransferPrefabSceneController::OnClickMail() {
  if (!LocalSaveDataTransferUserInfo::CanKeepLogin()) co_return;
  co_await ShowPopup<MailPasswordInputPopup>(
      MailPasswordForm::OkCallback(Bind(this, &Self::OnMailAccepted)));
}

void DataTransferPrefabSceneController::OnMailAccepted(std::string mail, std::string password) {
  ShowPopup<MailPasswordConfirmPopup>(
      mail, password, Bind(this, [this, mail, password] {
        Auth()->CreateUserWithEmailAndPassword(
            mail, password, Bind(this, [this, mail, password](std::string id) {
              OnSignedIn(DataTransferType::MAIL, std::move(id), mail, password);
            }));
      }));
}

Task<> DataTransferPrefabSceneController::OnClickApple() {
  co_await Auth()->SignInWithApple(Bind(this, [this](std::string id) {
    OnSignedIn(DataTransferType::APPLE, std::move(id), "", "");
  }));
}

Task<> DataTransferPrefabSceneController::OnClickGoogle() {
  co_await Auth()->SignInWithGoogle(Bind(this, [this](std::string id) {
    OnSignedIn(DataTransferType::GOOGLE, std::move(id), "", "");
  }));
}

void DataTransferPrefabSceneController::OnSignedIn(DataTransferType type, std::string id,
                                                   std::string mail, std::string password) {
  // Saved before the link is asked for, so that a link that fails can take the sign-in back.
  LocalSaveDataTransferUserInfo::Instance().SaveData(type, mail, password);
  OnSuccessAuthServiceAuth(type, std::move(id));
}

Task<> DataTransferPrefabSceneController::OnSuccessAuthServiceAuth(DataTransferType type,
                                                                   std::string id) {
  const auto request = std::make_shared<LinkConnectRequest>();
  request->requestBody = {.transferType = static_cast<int>(type), .socialId = std::move(id)};
  try {
    co_await request->Post();
  } catch (...) {
    // Sent back to the title: nothing was set up either.
    ForgetSignIn();
    throw;
  }
  if (!request->ok) {
    ForgetSignIn();
    co_await ShowPopup<CancelPopup>();
    co_return;
  }
  const auto popup = co_await ShowPopup<SuccessPopup>();
  popup->SetCallbackClose([](CloseType) { Destination::Mypage(); });
}

// Without the link nothing was set up, whatever the sign-in did. A mail account made for it goes
// too, or its address could never be set up again.
void DataTransferPrefabSceneController::ForgetSignIn() {
  auto& saved = LocalSaveDataTransferUserInfo::Instance();
  Auth()->DeleteUser(saved.type, saved.Email(), saved.Password());
  saved.SaveData(DataTransferType::NONE, "", "");
}

}  // namespace ostrel
