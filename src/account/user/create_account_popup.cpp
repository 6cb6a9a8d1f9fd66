#include "account/user/create_account_popup.h"

#include <fmt/format.h>

#include "account/user/account_reset.h"
#include "account/user/appli_cloud_service_manager.h"
#include "account/user/appli_user_manager.h"
#include "account/user/auth_controller.h"
#include "data/api/requests/account_requests.h"
#include "data/saves/local_save_data_transfer_user_info.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/base_toggle_button.h"

namespace ostrel {
namespace {

constexpr char kTitle[] = "アカウントの作り直し";

// The popup stays, to be pressed again.
void TellRefused() {
  Tell(kTitle, "アカウントを削除できませんでした。\n時間をおいて、もう一度お試しください。");
}

}  // namespace

OSTREL_REGISTER(CreateAccountPopup, _recreateToggleButton);

// The popup itself is the question: its positive button deletes at once, and only once.
Task<> CreateAccountPopup::OnClickPositive() {
  if (_isOkClicked) co_return;
  _isOkClicked = true;
  if (_recreateToggleButton->IsOn()) {
    DeleteUserAndCreateNewAccount();
  } else {
    DleteLocalUserData();
  }
  co_return;
}

Task<> CreateAccountPopup::DeleteUserAndCreateNewAccount() {
  // Until the server has deleted the account the popup may be pressed again, however the deletion
  // ends: a refusal whose popup the player closed has told why already.
  Rollback pressAgain([this] { _isOkClicked = false; });
  if (!co_await AppliUserManager::CrateSession()) {
    TellRefused();
    co_return;
  }
  const auto request = std::make_shared<UserDeleteRequest>();
  co_await request->Post();
  if (!request->ok) {
    TellRefused();
    co_return;
  }
  pressAgain.Keep();
  const auto& saved = LocalSaveDataTransferUserInfo::Instance();
  AppliCloudServiceManager::instance->Auth()->DeleteUser(saved.type, saved.Email(),
                                                         saved.Password());
  DleteLocalUserData();
}

void CreateAccountPopup::DleteLocalUserData() {
  AccountReset::ResetLocalAccount();
  Close(true);
  constexpr std::string_view kNext =
      "タイトル画面をタップすると、\n新しいプレイヤーとして始まります。";
  const std::string_view done = _recreateToggleButton->IsOn() ? "アカウントを削除しました。"
                                                              : "この端末のデータを削除しました。";
  Tell(kTitle, fmt::format("{}\n{}", done, kNext));
}

}  // namespace ostrel
