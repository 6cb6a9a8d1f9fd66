#include "account/user/validation_util.h"

#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "engine/text/mail_address.h"
#include "engine/text/regex.h"
#include "shell/overlay/appli_tooltip_manager.h"

namespace ostrel {
namespace {

// "$" would also let a line break through at the end.
constexpr std::string_view kPasswordPattern = R"(^([a-zA-Z0-9]{8,16})\z)";

}  // namespace

ValidationUtil::ErrorType ValidationUtil::ValidatioMailPassword(std::string_view mailAddress,
                                                                std::string_view password,
                                                                std::string_view passwordConfirm) {
  if (passwordConfirm.empty()) return ErrorType::NO_INPUT;
  if (const ErrorType error = ValidatioMailPassword(mailAddress, password);
      error != ErrorType::NONE) {
    return error;
  }
  return password == passwordConfirm ? ErrorType::NONE : ErrorType::NOT_MATCH_PASSWORD;
}

ValidationUtil::ErrorType ValidationUtil::ValidatioMailPassword(std::string_view mailAddress,
                                                                std::string_view password) {
  if (mailAddress.empty() || password.empty()) return ErrorType::NO_INPUT;
  if (!IsValidMailAddress(mailAddress)) return ErrorType::INVALID_EMAIL;
  if (!IsValidPassword(password)) return ErrorType::INVALID_PASSWORD;
  return ErrorType::NONE;
}

ValidationUtil::ErrorType ValidationUtil::ValidatioMail(std::string_view mailAddress) {
  if (mailAddress.empty()) return ErrorType::NO_INPUT;
  return IsValidMailAddress(mailAddress) ? ErrorType::NONE : ErrorType::INVALID_EMAIL;
}

bool ValidationUtil::IsValidMailAddress(std::string_view email) {
  const std::optional<Mailbox> mailbox = ParseMailbox(email);
  return mailbox && mailbox->Address() == email;
}

bool ValidationUtil::IsValidPassword(std::string_view password) {
  static const Regex pattern(kPasswordPattern);
  return pattern.IsMatch(password);
}

int ValidationUtil::MessageIdOf(ErrorType errorType) {
  switch (errorType) {
    case ErrorType::NO_INPUT:
      return MessageId::kNoInput;
    case ErrorType::NOT_MATCH_PASSWORD:
      return MessageId::kPasswordMismatch;
    case ErrorType::INVALID_EMAIL:
      return MessageId::kInvalidEmail;
    case ErrorType::INVALID_PASSWORD:
      return MessageId::kInvalidPassword;
    case ErrorType::NONE:
      break;
  }
  return 0;
}

void ValidationUtil::ShowError(ErrorType errorType) {
  const int id = MessageIdOf(errorType);
  const std::string message = id ? MessageClientMasterAccessor::GetMessage(id) : std::string();
  AppliTooltipManager::instance->ShowPopTooltip(message, true, AppliEnum::FontColorType::black);
}

}  // namespace ostrel
