#include "data/master/event_tables.h"

namespace ostrel {

DtoVector<DTOEvents> EventsMasterAccessor::GetPlayableEventList(DateTime now) {
  return MasterDataAccessor::events.All().Where([&](const auto& row) {
    return AppliDateTimeUtil::IsBetween(row.startAt, row.questEndAt, now);
  });
}

}  // namespace ostrel
