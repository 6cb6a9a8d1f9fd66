// The base of the forms that take a mail address and a password. It stays open while what was
// typed breaks a rule, and otherwise hands both on and closes.
#pragma once

#include <functional>
#include <string>

#include "account/user/validation_util.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class InputField;

class MailPasswordForm : public BasePopup {
  OSTREL_COMPONENT(MailPasswordForm, BasePopup)

 public:
  using OkCallback = std::function<void(std::string mailAddress, std::string password)>;

  void Initialize(OkCallback callback);

  // As they were when the positive button was pressed.
  const std::string& MailAddress() const { return _mailAddress; }
  const std::string& Password() const { return _password; }

 protected:
  // The form's own rules, over what was typed.
  virtual ValidationUtil::ErrorType Validate() const;
  // Every field of the form takes the game's check of each character.
  virtual void CheckEachCharacter();

  Ref<InputField> _inputFieldMail;
  Ref<InputField> _inputFieldPassword;

 private:
  Task<> OnClickPositive() override;

  std::string _mailAddress;
  std::string _password;
  OkCallback _onOkCallback;
};

}  // namespace ostrel
