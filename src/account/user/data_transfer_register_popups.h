// The popups with which a player sets up a transfer by mail: the form, its confirmation, and the
// answers of the sign-in service and the server.
#pragma once

#include <functional>
#include <string>

#include "account/user/mail_password_form.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class InputField;

// The form of a new transfer: the password is typed twice.
class MailPasswordInputPopup : public MailPasswordForm {
  OSTREL_COMPONENT(MailPasswordInputPopup, MailPasswordForm)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/datatransfer/register/mailpasswordinputpopup_prefab";

 private:
  ValidationUtil::ErrorType Validate() const override;
  void CheckEachCharacter() override;

  Ref<InputField> _inputFieldPasswordConfirm;
};

// Stays open while the account is made: a failure is shown over it, and the player may press again.
class MailPasswordConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(MailPasswordConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/datatransfer/register/mailpasswordconfirmpopup_prefab";

  // One mask character for each character of the password.
  static std::string MaskedPassword(const std::string& password);

  void Initialize(std::string mail, std::string password, Callback callback);

 private:
  Task<> OnClickPositive() override;

  Ref<BaseRichText> _textMail;
  Ref<BaseRichText> _textPassword;
  Callback _callback;
};

class SuccessPopup : public BasePopup {
  OSTREL_COMPONENT(SuccessPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/datatransfer/register/successpopup_prefab";
};

// What a sign-in that failed without a reason of its own shows.
class CancelPopup : public BasePopup {
  OSTREL_COMPONENT(CancelPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/datatransfer/register/cancelpopup_prefab";
};

}  // namespace ostrel
