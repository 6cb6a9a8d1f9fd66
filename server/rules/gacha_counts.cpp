/*
 * Keeps one count row per gacha option, made on first use, and renews it when it is read after its
 * stored reset time. Tickets are counted separately, straight from the player's rows.
 */
#include "server/rules/gacha_counts.h"

#include <chrono>

#include <fmt/format.h>

#include "data/api/models/item_models.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/master/gacha_tables.h"
#include "server/api/call.h"
#include "server/rules/game_day.h"

namespace ostrel::server {
namespace {

// GameDay takes the reset hour off before it rounds down, so it is added back here. With a reset
// at 4, 03:00 on the 10th belongs to day 9 and gives 04:00 on the 10th.
DateTime NextDayStart(DateTime now) {
  using namespace std::chrono;
  const hours reset(ConstantMasterAccessor::GetIntValue(ConstantId::kDayResetHour));
  return DateTime(sys_days(days(GameDay(now) + 1))) + reset;
}

}  // namespace

std::string GachaCountId(int gachaId, int detailId) {
  return fmt::format("{}-{}", gachaId, detailId);
}

UserGachaCountModel& GachaCountOf(Call& call, int gachaId, const BaseDtoGachaDetail& option) {
  const auto table = call.Me().TableOf<UserGachaCountModel>();
  const std::string id = GachaCountId(gachaId, option.id);
  Row<UserGachaCountModel> row = table.Find(id);
  if (!row) {
    UserGachaCountModel& added = table.Add(id);
    added.gachaId = gachaId;
    added.gachaDetailId = option.id;
    row = table.Find(id);
  }
  const bool daily = option.isDaily >= 1 || option.isDailyFree >= 1;
  if (daily && (row->resetAt.empty() || AppliDateTimeUtil::IsOver(row->resetAt, call.Now()))) {
    // An empty time means that no reset was planned yet, so the counts stay and the row just gets
    // its first one.
    if (!row->resetAt.empty()) {
      // The two flags are independent: a daily free allowance can begin again while the total of
      // draws runs on.
      if (option.isDaily >= 1) row->drawCount = 0;
      if (option.isDailyFree >= 1) row->freeDrawCount = 0;
    }
    row->resetAt = AppliDateTimeUtil::DateTimeTostring(NextDayStart(call.Now()));
  }
  return *row;
}

int GachaTicketsHeld(Call& call, int ticketId) {
  // Spent tickets stay in the table with the id 0, so they must not be looked for.
  if (ticketId < 1) return 0;
  int held = 0;
  for (const auto& ticket : call.Me().TableOf<UserTicketModel>().All()) {
    if (ticket->ticketId == ticketId && !AppliDateTimeUtil::IsOver(ticket->expiredAt, call.Now()))
      ++held;
  }
  return held;
}

}  // namespace ostrel::server
