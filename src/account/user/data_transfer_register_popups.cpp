/*
 * Adds a second password field to the checks of the shared mail form, then shows the address with
 * the password masked and hands the positive press to the callback given at setup. The success and
 * cancel popups need only registering here.
 */
#include "account/user/data_transfer_register_popups.h"

#include "account/user/validation_util.h"
#include "data/common/appli_string_util.h"
#include "engine/scene/register.h"
#include "engine/text/utf.h"
#include "engine/ui/input_field.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(MailPasswordInputPopup, _inputFieldPasswordConfirm);
OSTREL_REGISTER(MailPasswordConfirmPopup, _textMail, _textPassword);
OSTREL_REGISTER(SuccessPopup);
OSTREL_REGISTER(CancelPopup);

namespace {

constexpr char kMaskCharacter[] = "●";

}  // namespace

void MailPasswordInputPopup::CheckEachCharacter() {
  MailPasswordForm::CheckEachCharacter();
  _inputFieldPasswordConfirm->SetValidator(StringUtil::ValidateInput);
}

ValidationUtil::ErrorType MailPasswordInputPopup::Validate() const {
  return ValidationUtil::ValidatioMailPassword(MailAddress(), Password(),
                                               _inputFieldPasswordConfirm->GetText());
}

std::string MailPasswordConfirmPopup::MaskedPassword(const std::string& password) {
  std::string masked;
  // Counts code points, not bytes: "aé1" is four bytes in UTF-8 but gets three marks.
  for (std::size_t count = ToUtf32(password).size(); count > 0; --count) masked += kMaskCharacter;
  return masked;
}

void MailPasswordConfirmPopup::Initialize(std::string mail, std::string password,
                                          Callback callback) {
  _textMail->SetText(std::move(mail));
  // Only the mask stays in this popup; a caller that needs the password afterwards carries it in
  // the callback.
  _textPassword->SetText(MaskedPassword(password));
  _callback = std::move(callback);
}

Task<> MailPasswordConfirmPopup::OnClickPositive() {
  // The callback is not cleared, so a second press runs it again.
  CallIfSet(_callback);
  return {};
}

}  // namespace ostrel
