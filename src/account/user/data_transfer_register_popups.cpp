#include "account/user/data_transfer_register_popups.h"

#include "account/user/validation_util.h"
#include "data/common/appli_string_util.h"
#include "engine/scene/register.h"
#include "engine/text/utf.h"
#include "engine/ui/input_field.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(MailPasswordInputPopup, _inputFieldMail, _inputFieldPassword,
                _inputFieldPasswordConfirm);
OSTREL_REGISTER(MailPasswordConfirmPopup, _textMail, _textPassword);
OSTREL_REGISTER(SuccessPopup);
OSTREL_REGISTER(CancelPopup);

namespace {

constexpr char kMaskCharacter[] = "●";

}  // namespace

void MailPasswordInputPopup::Initialize(OkCallback callback) {
  _onOkCallback = std::move(callback);
  for (const auto& field : {_inputFieldMail, _inputFieldPassword, _inputFieldPasswordConfirm}) {
    field->SetValidator(StringUtil::ValidateInput);
  }
}

Task<> MailPasswordInputPopup::OnClickPositive() {
  _mailAddress = _inputFieldMail->GetText();
  _password = _inputFieldPassword->GetText();
  const auto error = ValidationUtil::ValidatioMailPassword(_mailAddress, _password,
                                                           _inputFieldPasswordConfirm->GetText());
  if (error != ValidationUtil::ErrorType::NONE) {
    ValidationUtil::ShowError(error);
    co_return;
  }
  if (_onOkCallback) _onOkCallback(_mailAddress, _password);
  Close(true);
}

std::string MailPasswordConfirmPopup::MaskedPassword(const std::string& password) {
  std::string masked;
  for (std::size_t count = ToUtf32(password).size(); count > 0; --count) masked += kMaskCharacter;
  return masked;
}

void MailPasswordConfirmPopup::Initialize(std::string mail, std::string password,
                                          Callback callback) {
  _textMail->SetText(std::move(mail));
  _textPassword->SetText(MaskedPassword(password));
  _callback = std::move(callback);
}

Task<> MailPasswordConfirmPopup::OnClickPositive() {
  CallIfSet(_callback);
  return {};
}

}  // namespace ostrel
