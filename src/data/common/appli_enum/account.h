// The enumerations of the account. Their numbers travel to the server, into saves and into bundle
// names, so none may change.
#pragma once

namespace ostrel::AppliEnum {

enum class DataTransferType { NONE, MAIL, APPLE, GOOGLE };
enum class NotificationType { STAMINA_RECOVER = 1, TALK };

}  // namespace ostrel::AppliEnum
