/*
 * Judges one present against a given time: an empty `receivedAt` means not taken yet, and an empty
 * `expiredAt` means no expiry.
 */
#include "server/rules/presents.h"

#include "data/common/appli_date_time_util.h"

namespace ostrel::server {

bool IsExpired(const UserPresentModel& present, DateTime now) {
  return !present.expiredAt.empty() && AppliDateTimeUtil::IsOver(present.expiredAt, now);
}

bool IsWaitingPresent(const UserPresentModel& present, DateTime now) {
  return present.receivedAt.empty() && !IsExpired(present, now);
}

}  // namespace ostrel::server
