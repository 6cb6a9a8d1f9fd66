// The popups with which a player sets up a transfer by mail: the form, its confirmation, and the
// answers of the sign-in service and the server.
#pragma once

#include <functional>
#include <string>

#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class InputField;

// Stays open while what was typed breaks a rule.
class MailPasswordInputPopup : public BasePopup {
  OSTREL_COMPONENT(MailPasswordInputPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/datatransfer/register/mailpasswordinputpopup_prefab";
  using OkCallback = std::function<void(std::string mailAddress, std::string password)>;

  void Initialize(OkCallback callback);

  // As they were when the positive button was pressed.
  const std::string& MailAddress() const { return _mailAddress; }
  const std::string& Password() const { return _password; }

 private:
  Task<> OnClickPositive() override;

  Ref<InputField> _inputFieldMail;
  Ref<InputField> _inputFieldPassword;
  Ref<InputField> _inputFieldPasswordConfirm;
  std::string _mailAddress;
  std::string _password;
  OkCallback _onOkCallback;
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
