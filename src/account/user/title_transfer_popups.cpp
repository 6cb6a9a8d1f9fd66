#include "account/user/title_transfer_popups.h"

#include "account/user/account_reset.h"
#include "account/user/appli_cloud_service_manager.h"
#include "account/user/appli_user_manager.h"
#include "account/user/auth_controller.h"
#include "account/user/validation_util.h"
#include "data/api/requests/account_requests.h"
#include "data/common/appli_string_util.h"
#include "data/rules/user_util.h"
#include "data/saves/local_save_data_transfer_user_info.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "data/stores/user_link.h"
#include "engine/core/scoped.h"
#include "engine/core/wait.h"
#include "engine/os/files.h"
#include "engine/scene/register.h"
#include "engine/ui/input_field.h"
#include "service/user/local_save_device_info.h"
#include "shell/appli_manager.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/page/shell_destinations.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/popup/file_error_message.h"
#include "shell/services/appli_ad_manager.h"
#include "widgets/card/card_unit.h"
#include "widgets/popup/message_popup.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(OverwriteConfirmPopup);
OSTREL_REGISTER(TypeSelectPopup, _textDescription, _textDescriptionOverwrite, _signInWithApple,
                OnClickMail, OnClickApple, OnClickGoogle);
OSTREL_REGISTER(TransferMailPasswordInputPopup, OnClickPasswordForgot);
OSTREL_REGISTER(PasswordReissuePopup, _inputFieldMail);
OSTREL_REGISTER(TransferConfirmPopup, _textPlayerId, _textNickName, _cardUnit);
OSTREL_REGISTER(RegisteredPopup, _textDetail, _typeTextMail, _typeTextApple, _typeTextGoogle,
                _typeTextUnknown);
OSTREL_REGISTER(ResetPopup);

namespace {

using AppliEnum::DataTransferType;

Ref<AuthController> Auth() {
  return AppliCloudServiceManager::instance->Auth();
}

}  // namespace

// --- Before the sign-in ---

Task<> OverwriteConfirmPopup::OnClickPositive() {
  co_await ShowPopup<TypeSelectPopup>(true);
}

void TypeSelectPopup::Initialize(bool isOverwrite) {
  _textDescription->SetActive(!isOverwrite);
  _textDescriptionOverwrite->SetActive(isOverwrite);
}

Task<> TypeSelectPopup::OnCreate() {
  // No phone of that maker runs this game, so there is never an Apple ID to sign in with.
  _signInWithApple->SetActive(false);
  return {};
}

Task<> TypeSelectPopup::OnClickMail() {
  co_await ShowPopup<TransferMailPasswordInputPopup>(
      MailPasswordForm::OkCallback(Bind(this, [this](std::string mail, std::string password) {
        Auth()->SignInWithEmailAndPassword(
            mail, password,
            Bind(this,
                 [this, mail, password](std::string id) {
                   OnSuccessAuthServiceAuth(std::move(id), DataTransferType::MAIL, mail, password);
                 }),
            true);
      })));
}

Task<> TypeSelectPopup::OnClickApple() {
  co_await Auth()->SignInWithApple(Bind(this, [this](std::string id) {
    OnSuccessAuthServiceAuth(std::move(id), DataTransferType::APPLE, "", "");
  }));
}

Task<> TypeSelectPopup::OnClickGoogle() {
  co_await Auth()->SignInWithGoogle(Bind(this, [this](std::string id) {
    OnSuccessAuthServiceAuth(std::move(id), DataTransferType::GOOGLE, "", "");
  }));
}

Task<> TypeSelectPopup::OnSuccessAuthServiceAuth(std::string id, DataTransferType type,
                                                 std::string email, std::string password) {
  const auto request = std::make_shared<LinkGetRequest>();
  request->requestBody = {.transferType = static_cast<int>(type), .socialId = std::move(id)};
  const auto answer = co_await request->Post();
  if (!request->ok || !answer || answer->link_user_info.playerId.empty()) {
    const auto popup = co_await AppliUiPopupManager::ShowSimpleMessagePopup(
        "確認", "このアカウントにはゲームデータがありません。<br>もう一度お試しください。", true,
        false, "閉じる", "");
    popup->SetFontSize(AppliEnum::FontSize::SIZE_24);
    co_return;
  }
  co_await ShowPopup<TransferConfirmPopup>(answer->link_user_info, type, std::move(email),
                                           std::move(password));
}

// --- Signing in by mail ---

Task<> TransferMailPasswordInputPopup::OnClickPasswordForgot() {
  co_await ShowPopup<PasswordReissuePopup>();
}

void PasswordReissuePopup::Initialize() {
  _inputFieldMail->SetValidator(StringUtil::ValidateInput);
}

Task<> PasswordReissuePopup::OnCreate() {
  Initialize();
  return {};
}

Task<> PasswordReissuePopup::OnClickPositive() {
  const std::string mail = _inputFieldMail->GetText();
  const auto error = ValidationUtil::ValidatioMail(mail);
  if (error != ValidationUtil::ErrorType::NONE) {
    ValidationUtil::ShowError(error);
    co_return;
  }
  Auth()->ResetPassword(mail);
  co_await AppliTooltipManager::instance->ShowPopTooltip("パスワード再発行メールを送信しました",
                                                         true, AppliEnum::FontColorType::black);
  Close(true);
}

// --- The transfer ---

void TransferConfirmPopup::Initialize(UserModel userModel, DataTransferType type, std::string email,
                                      std::string password) {
  _userModel = std::move(userModel);
  _type = type;
  _email = std::move(email);
  _password = std::move(password);
}

Task<> TransferConfirmPopup::OnCreate() {
  _textPlayerId->SetText(_userModel.viewId);
  _textNickName->SetText(_userModel.nickName);
  const UserUtil::ProfileCard card = UserUtil::GetUserProfileCards(_userModel.profileCards).front();
  if (card.cardId < 1) {
    _cardUnit->GetNode().SetActive(false);
    co_return;
  }
  auto model = std::make_shared<UserCardModel>();
  model->cardId = card.cardId;
  model->exceed = model->selectedExceed = card.exceed;
  co_await _cardUnit->SetData({.userCardModel = std::move(model)}, DestroyToken());
}

Task<> TransferConfirmPopup::OnClickPositive() {
  if (_isSending) co_return;
  const ScopedFlag sending(_isSending);
  const auto request = std::make_shared<LinkTransferRequest>();
  request->requestBody = {.transferType = static_cast<int>(_type),
                          .socialId = Auth()->CurrentUserId()};
  const auto answer = co_await request->Post();
  if (!request->ok || !answer) co_return;
  // The player on this device stays as long as the one offered cannot be signed in as.
  const std::optional<std::string> commonKey =
      AppliUserManager::UsableCommonKey(request->GetResultCommon().authorizationKey, request->guid);
  if (!commonKey) {
    co_await Tell("データ引き継ぎ",
                  "引き継ぎを完了できませんでした。\n時間をおいて、もう一度お試しください。");
    co_return;
  }

  std::optional<std::string> unwritten;
  bool isSwitched = false;
  try {
    isSwitched = AccountReset::TakeOver({.playerId = answer->user.playerId,
                                         .commonKey = *commonKey,
                                         .viewId = answer->user.viewId,
                                         .transferType = _type,
                                         .deviceId = LocalSaveDeviceInfo::Instance().deviceId},
                                        _email, _password);
  } catch (const FileError& error) {
    unwritten = "引き継ぎできませんでした。<br>この端末のデータはそのままです。<br>" +
                FileErrorMessage(error);
  }
  // Nothing has changed on the device yet, and the player may try again once it is mended.
  if (unwritten) {
    co_await Tell("データ引き継ぎ", *unwritten);
    co_return;
  }
  // Half the saves are the new player's: the title completes the takeover, or says what keeps it.
  if (!isSwitched) {
    co_await ReturnToTitle();
    co_return;
  }
  ServerData::userInfo->Update(answer->user);
  AppliAdManager::instance->OfferwallRequestContent();
  _email.clear();
  _password.clear();

  // The popups that led here stay beneath the complete one, for the player to close.
  co_await AppliUiPopupManager::Show<BasePopup>(kCompletePopup);
  // They show the player, so they are made anew for the one taken over.
  co_await AppliManager::instance->RenewHeader();
  Close(true);
}

// --- In the game ---

void RegisteredPopup::Initialize() {
  const auto link = ServerData::userLink->GetData();
  switch (link ? static_cast<DataTransferType>(link->transferType) : DataTransferType::NONE) {
    case DataTransferType::MAIL:
      _textDetail->SetText(_typeTextMail);
      break;
    case DataTransferType::APPLE:
      _textDetail->SetText(_typeTextApple);
      break;
    case DataTransferType::GOOGLE:
      _textDetail->SetText(_typeTextGoogle);
      break;
    default:
      _textDetail->SetText(_typeTextUnknown);
      break;
  }
}

Task<> RegisteredPopup::OnCreate() {
  Initialize();
  return {};
}

Task<> RegisteredPopup::OnClickPositive() {
  co_await ShowPopup<ResetPopup>();
}

Task<> ResetPopup::OnClickPositive() {
  if (_isSending) co_return;
  const ScopedFlag sending(_isSending);
  const auto link = ServerData::userLink->GetData();
  const auto request = std::make_shared<LinkDisonnectRequest>();
  request->requestBody = {.transferType = link ? link->transferType : 0};
  co_await request->Post();
  // A link that the server keeps must keep its sign-in too, or nobody could use it.
  if (!request->ok) co_return;

  auto& saved = LocalSaveDataTransferUserInfo::Instance();
  Auth()->DeleteUser(saved.type, saved.Email(), saved.Password());
  saved.SaveData(DataTransferType::NONE, "", "");
  Close(true);
  co_await AppliTooltipManager::instance->ShowPopTooltip("引き継ぎ設定を解除しました", true,
                                                         AppliEnum::FontColorType::black);
}

}  // namespace ostrel
