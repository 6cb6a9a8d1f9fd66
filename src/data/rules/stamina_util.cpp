/*
 * Works out stamina from the stored amount and the time of the last recovery, without a running
 * timer. CheckStaminaRecovery counts the whole points since that time, ExecStaminaRecovery writes
 * them and moves the time on, and the remaining-time functions run it first so that they measure
 * from the updated record.
 */
#include "data/rules/stamina_util.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/common/appli_date_time_util.h"
#include "data/master/constant_tables.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"

namespace ostrel::StaminaUtil {
namespace {

constexpr int kSecondsPerHour = 3600;

std::chrono::seconds TimePerPoint() {
  return std::chrono::seconds(GetAutoRecoveryStaminaPerTime());
}

int MissingPoints() {
  // Stamina above the cap, and an absent user, both give 0.
  const auto user = ServerData::userInfo->user;
  return user ? std::max(0, GetMaxAutoRecoveryStaminaValue() - user->stamina) : 0;
}

bool IsRecovering() {
  // The second test also keeps CheckStaminaRecovery from dividing by a zero TimePerPoint.
  return MissingPoints() > 0 && GetAutoRecoveryStaminaPerTime() > 0;
}

}  // namespace

int GetMaxAutoRecoveryStaminaValue() {
  return ConstantMasterAccessor::GetIntValue(ConstantId::kStaminaAutoRecoveryMax);
}

int GetAutoRecoveryStaminaPerTime() {
  const int pointsPerHour = ConstantMasterAccessor::GetIntValue(ConstantId::kStaminaPerHour);
  // Whole seconds: 7 points an hour give 514.
  return pointsPerHour == 0 ? 0 : kSecondsPerHour / pointsPerHour;
}

DateTime GetLastStaminaRecoveryTime() {
  const auto user = ServerData::userInfo->user;
  return user ? AppliDateTimeUtil::StringToDateTime(user->staminaRecoveredAt) : kDefaultDate;
}

int CheckStaminaRecovery() {
  if (!IsRecovering()) return 0;
  // An unreadable time is the year 1, which can be more points than an int holds.
  const std::int64_t points = (ServerData::Now() - GetLastStaminaRecoveryTime()) / TimePerPoint();
  // The lower bound covers a recovery time later than now, which would otherwise take points away.
  return static_cast<int>(std::clamp<std::int64_t>(points, 0, std::numeric_limits<int>::max()));
}

void ExecStaminaRecovery() {
  const int earned = CheckStaminaRecovery();
  if (earned < 1) return;
  const int missing = MissingPoints();
  // At 300 seconds a point, 700 elapsed seconds earn 2 points and move the time on by 600, keeping
  // 100. Once the cap is reached the remainder is dropped.
  const DateTime recoveredAt =
      earned < missing ? GetLastStaminaRecoveryTime() + earned * TimePerPoint() : ServerData::Now();
  const auto user = ServerData::userInfo->user;
  user->stamina += std::min(earned, missing);
  user->staminaRecoveredAt = AppliDateTimeUtil::DateTimeTostring(recoveredAt);
}

std::chrono::milliseconds GetStaminaRecoveryRemainingTime() {
  ExecStaminaRecovery();
  if (!IsRecovering()) return {};
  return TimePerPoint() - (ServerData::Now() - GetLastStaminaRecoveryTime());
}

std::chrono::milliseconds GetStaminaAllRecoveryRemainingTime() {
  const std::chrono::milliseconds next = GetStaminaRecoveryRemainingTime();
  // `next` already covers one point: with 3 missing, 2 full intervals are added.
  const int rest = std::clamp(MissingPoints() - 1, 0, GetMaxAutoRecoveryStaminaValue());
  return next + rest * TimePerPoint();
}

}  // namespace ostrel::StaminaUtil
