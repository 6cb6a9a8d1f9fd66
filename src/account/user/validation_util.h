// Checks the mail addresses and passwords that the transfer forms take, and tells the player what
// is wrong with them.
#pragma once

#include <string_view>

namespace ostrel {

class ValidationUtil {
 public:
  enum class ErrorType { NONE, NO_INPUT, INVALID_EMAIL, NOT_MATCH_PASSWORD, INVALID_PASSWORD };

  // The first rule that fails, in the order: all given, the address, the password, the match.
  static ErrorType ValidatioMailPassword(std::string_view mailAddress, std::string_view password,
                                         std::string_view passwordConfirm);
  static ErrorType ValidatioMailPassword(std::string_view mailAddress, std::string_view password);
  static ErrorType ValidatioMail(std::string_view mailAddress);

  // Exactly one address, without a display name, spaces or comments around it.
  static bool IsValidMailAddress(std::string_view email);
  // 8 to 16 ASCII letters and digits.
  static bool IsValidPassword(std::string_view password);

  // A tooltip that closes by itself; nobody needs to wait for it.
  static void ShowError(ErrorType errorType);
  static int MessageIdOf(ErrorType errorType);
};

}  // namespace ostrel
