/*
 * Remembers, for each news item read, the start time passed in with its id, and judges from that
 * what is still unread. A new mark is saved before it is emitted, so listeners find the record up
 * to date.
 */
#include "data/saves/local_save_information.h"

#include <algorithm>

#include "data/common/appli_date_time_util.h"
#include "data/saves/entry_list.h"
#include "data/saves/game_day.h"
#include "data/stores/server_data.h"

namespace ostrel {

namespace {

constexpr std::chrono::days kNewFor{7};

}  // namespace

Signal<LocalSaveInformation::BadgeData> LocalSaveInformation::updateObservable;

void LocalSaveInformation::UpdateReadBadgeData(const std::string& id,
                                               const std::string& displayAt) {
  FindOrAppendEntry(readBadgeDataList, &BadgeData::id, id).displayAt = displayAt;
  Save();
  updateObservable.Emit({id, displayAt});
}

bool LocalSaveInformation::IsRead(const InformationModel& item) const {
  const DateTime startAt = AppliDateTimeUtil::StringToDateTime(item.startAt);
  // An item that starts on the 1st at 10:00 counts as read from the 8th at 10:00, with or without
  // a mark.
  if (ServerData::Now() >= startAt + kNewFor) return true;
  const BadgeData* mark = FindEntry(readBadgeDataList, &BadgeData::id, item.id);
  // A mark for the 1st no longer covers the same id once its start moves to the 3rd.
  return mark && AppliDateTimeUtil::StringToDateTime(mark->displayAt) >= startAt;
}

int LocalSaveInformation::GetUnReadInformationCount(const Rows<InformationModel>& items) const {
  return static_cast<int>(
      std::ranges::count_if(items, [this](const auto& item) { return !IsRead(*item); }));
}

bool LocalSaveInformation::IsForceOpenedToday() const {
  return IsInCurrentGameDay(lastForceOpenedAt);
}

}  // namespace ostrel
