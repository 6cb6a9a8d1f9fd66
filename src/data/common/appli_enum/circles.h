// The enumerations of circles. Their numbers travel to the server, into saves and into bundle
// names, so none may change.
#pragma once

namespace ostrel::AppliEnum {

enum class GuildPosition { NONE, LEADER, SUB_LEADER, MEMBER };
enum class GuildJoiningType { NONE, FREE, APPROVAL };
enum class GuildNumPeopleRange { NONE, RANGE_01_10, RANGE_11_19, RANGE_20_29 };
// Any other value is a post of the system.
enum class GuildBbsType { MESSAGE = 1, STAMP = 2, DONATION = 4, TRADE = 5 };
enum class GuildBbsSelectType { LATEST = 1, LATEST_RANGE, OLD_RANGE };
enum class GuildBbsMessageCellType {
  MESSAGE_OTHER,
  MESSAGE_SELF,
  STAMP_OTHER,
  STAMP_SELF,
  SYSTEM,
  LOADING
};
enum class GuildBbsTradeCellType { OTHER, SELF, SYSTEM, SYSTEM_DETAIL, LOADING };
enum class GuildBbsDonationCellType { OTHER, SELF, SYSTEM, LOADING };

}  // namespace ostrel::AppliEnum
