// The enumerations of the server's result codes. Their numbers travel to the server, into saves and
// into bundle names, so none may change.
#pragma once

namespace ostrel::AppliEnum {

// The value is the hundred-thousands digit of the result codes that it stands for.
enum class ServerErrorType {
  POPUP_CLOSE_ONLY = 1,
  POPUP_GO_TITLE = 3,
  POPUP_GO_STORE = 4,
  POPUP_SESSION_ERROR = 5,
  POPUP_IGNORE = 6,
  POPUP_MAINTENANCE = 7,
  POPUP_RESOURCE_UPDATE = 8,
};
// Results that the circle screens handle themselves.
enum class RequestErrorType {
  GUILD_REGISTER_REJOIN = 603001,
  GUILD_REGISTER_APPLY_FULL = 603002,
  GUILD_REGISTER_JOIN_FULL = 603003,
  GUILD_REGISTER_APPROVE_FULL = 603004,
  GUILD_ROLE_FULL = 603011,
  GUILD_TRADE_LIMIT = 603021,
  GUILD_DONATION_LIMIT = 603031,
  GUILD_TRADE_CANCEL_SUCCESS = 603041,
  GUILD_TRADE_REMAINING = 603051,
};

}  // namespace ostrel::AppliEnum
