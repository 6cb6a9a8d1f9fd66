/*
 * Moves the clock back by the reset hour and counts whole days since the epoch, so with a reset at
 * 4, 03:59 still belongs to the day before.
 */
#include "server/rules/game_day.h"

#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"

namespace ostrel::server {

int GameDay(DateTime now) {
  using namespace std::chrono;
  const hours reset(ConstantMasterAccessor::GetIntValue(ConstantId::kDayResetHour));
  return static_cast<int>(floor<days>(now - reset).time_since_epoch().count());
}

}  // namespace ostrel::server
