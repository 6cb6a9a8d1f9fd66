/*
 * Compares the stored opening time with the current game day, and the stored ids with those
 * offered. UpdateDate() replaces both together, taking the time from ServerData.
 */
#include "data/saves/local_save_force_info.h"

#include "data/common/appli_date_time_util.h"
#include "data/saves/game_day.h"
#include "data/stores/server_data.h"

namespace ostrel {

bool LocalSaveForceInfo::IsForceOpenedToday() const {
  return IsInCurrentGameDay(lastForceOpenedAt);
}

bool LocalSaveForceInfo::IsDiffIdExist(const std::vector<std::string>& idList) const {
  // An empty record differs from any list, even an empty one.
  return lastForceOpenedIdList.empty() || lastForceOpenedIdList != idList;
}

void LocalSaveForceInfo::UpdateDate(const std::vector<std::string>& idList) {
  lastForceOpenedAt = AppliDateTimeUtil::DateTimeTostring(ServerData::Now());
  lastForceOpenedIdList = idList;
  Save();
}

}  // namespace ostrel
