// The popups that take an account over from another device, from the title; and those of a
// transfer that is set up, in the game, which can remove it.
#pragma once

#include <functional>
#include <string>

#include "account/user/mail_password_form.h"
#include "data/api/models/user_models.h"
#include "data/common/appli_enum/account.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class CardUnit;
class InputField;

// Taking another account over replaces the one on this device.
class OverwriteConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(OverwriteConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/datatransfer/transfer/overwriteconfirmpopup_prefab";

 private:
  Task<> OnClickPositive() override;
};

// How the old device was set up. It stays open under the later steps, for another try.
class TypeSelectPopup : public BasePopup {
  OSTREL_COMPONENT(TypeSelectPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/datatransfer/transfer/typeselectpopup_prefab";

  void Initialize(bool isOverwrite);
  Task<> OnClickMail();
  Task<> OnClickApple();
  Task<> OnClickGoogle();
  // Looks the game account up by the sign-in, and offers to take it over.
  Task<> OnSuccessAuthServiceAuth(std::string id, AppliEnum::DataTransferType type,
                                  std::string email, std::string password);

 private:
  Task<> OnCreate() override;

  Ref<Node> _textDescription;
  Ref<Node> _textDescriptionOverwrite;
  Ref<Node> _signInWithApple;
};

// The mail address and password of the old device.
class TransferMailPasswordInputPopup : public MailPasswordForm {
  OSTREL_COMPONENT(TransferMailPasswordInputPopup, MailPasswordForm)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/datatransfer/transfer/mailpasswordinputpopup_prefab";

  Task<> OnClickPasswordForgot();
};

class PasswordReissuePopup : public BasePopup {
  OSTREL_COMPONENT(PasswordReissuePopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/datatransfer/transfer/passwordreissuepopup_prefab";

  void Initialize();

 private:
  Task<> OnCreate() override;
  Task<> OnClickPositive() override;

  Ref<InputField> _inputFieldMail;
};

// The account found, and the transfer itself. The login is held in memory only while it is open.
class TransferConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(TransferConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/datatransfer/transfer/transferconfirmpopup_prefab";
  static constexpr char kCompletePopup[] =
      "common/prefabs/popup/datatransfer/transfer/completepopup_prefab";

  void Initialize(UserModel userModel, AppliEnum::DataTransferType type, std::string email,
                  std::string password);

 private:
  Task<> OnCreate() override;
  Task<> OnClickPositive() override;

  Ref<BaseRichText> _textPlayerId;
  Ref<BaseRichText> _textNickName;
  Ref<CardUnit> _cardUnit;

  UserModel _userModel;
  AppliEnum::DataTransferType _type = AppliEnum::DataTransferType::NONE;
  std::string _email;
  std::string _password;
  bool _isSending = false;
};

// How the account is set up for a transfer.
class RegisteredPopup : public BasePopup {
  OSTREL_COMPONENT(RegisteredPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/datatransfer/registered/registeredpopup_prefab";

  // Reads the link, when the popup is made.
  void Initialize();

 private:
  Task<> OnCreate() override;
  Task<> OnClickPositive() override;

  Ref<BaseRichText> _textDetail;
  std::string _typeTextMail;
  std::string _typeTextApple;
  std::string _typeTextGoogle;
  std::string _typeTextUnknown;
};

// Removes the setting: the server's link, and a mail account with it.
class ResetPopup : public BasePopup {
  OSTREL_COMPONENT(ResetPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/datatransfer/registered/resetpopup_prefab";

 private:
  Task<> OnClickPositive() override;

  bool _isSending = false;
};

}  // namespace ostrel
