/*
 * Selects members that are not supporting characters and whose `releaseAt` has been reached at
 * `now`.
 */
#include "data/master/member_tables.h"

namespace ostrel {

DtoVector<DTOMember> MemberMasterAccessor::GetAvailableList(DateTime now) {
  return MasterDataAccessor::member.All().Where([&](const auto& row) {
    return row.isSub == 0 && AppliDateTimeUtil::IsOver(row.releaseAt, now);
  });
}

}  // namespace ostrel
