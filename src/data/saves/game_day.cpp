/*
 * Tells whether a server time falls in the running game day. With a reset hour of 4, 03:00 and
 * 05:00 on one date belong to different days.
 */
#include "data/saves/game_day.h"

#include "data/master/constant_tables.h"
#include "data/stores/server_data.h"
#include "service/core/date_time_util.h"

namespace ostrel {

bool IsInCurrentGameDay(std::string_view serverTime) {
  if (serverTime.empty()) return false;
  return DateTimeUtil::IsSameDay(DateTimeUtil::StringToDateTime(serverTime), ServerData::Now(),
                                 ConstantMasterAccessor::GetIntValue(ConstantId::kDayResetHour));
}

}  // namespace ostrel
