#include "account/user/mail_password_form.h"

#include "data/common/appli_string_util.h"
#include "engine/scene/register.h"
#include "engine/ui/input_field.h"

namespace ostrel {

OSTREL_REGISTER(MailPasswordForm, _inputFieldMail, _inputFieldPassword);

void MailPasswordForm::Initialize(OkCallback callback) {
  _onOkCallback = std::move(callback);
  CheckEachCharacter();
}

void MailPasswordForm::CheckEachCharacter() {
  for (const auto& field : {_inputFieldMail, _inputFieldPassword}) {
    field->SetValidator(StringUtil::ValidateInput);
  }
}

ValidationUtil::ErrorType MailPasswordForm::Validate() const {
  return ValidationUtil::ValidatioMailPassword(_mailAddress, _password);
}

Task<> MailPasswordForm::OnClickPositive() {
  _mailAddress = _inputFieldMail->GetText();
  _password = _inputFieldPassword->GetText();
  if (const auto error = Validate(); error != ValidationUtil::ErrorType::NONE) {
    ValidationUtil::ShowError(error);
    co_return;
  }
  if (_onOkCallback) _onOkCallback(_mailAddress, _password);
  Close(true);
}

}  // namespace ostrel
