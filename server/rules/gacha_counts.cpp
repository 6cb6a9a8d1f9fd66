#include "server/rules/gacha_counts.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "data/api/models/item_models.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/master/gacha_tables.h"
#include "data/rules/gacha_draw.h"
#include "server/api/call.h"
#include "server/rules/game_day.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;

DateTime NextDayStart(DateTime now) {
  using namespace std::chrono;
  const hours reset(ConstantMasterAccessor::GetIntValue(ConstantId::kDayResetHour));
  return DateTime(sys_days(days(GameDay(now) + 1))) + reset;
}

// The draws of that way so far, without adding a row for one never drawn.
int DrawCount(Call& call, int gachaId, const BaseDtoGachaDetail& option) {
  const auto row = call.Me().TableOf<UserGachaCountModel>().Find(GachaCountId(gachaId, option.id));
  return row ? GachaCountOf(call, gachaId, option).drawCount : 0;
}

int FreeDrawCount(Call& call, int gachaId, const BaseDtoGachaDetail& option) {
  const auto row = call.Me().TableOf<UserGachaCountModel>().Find(GachaCountId(gachaId, option.id));
  return row ? GachaCountOf(call, gachaId, option).freeDrawCount : 0;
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
    if (!row->resetAt.empty()) {
      if (option.isDaily >= 1) row->drawCount = 0;
      if (option.isDailyFree >= 1) row->freeDrawCount = 0;
    }
    row->resetAt = AppliDateTimeUtil::DateTimeTostring(NextDayStart(call.Now()));
  }
  return *row;
}

int GachaTicketsHeld(Call& call, int ticketId) {
  if (ticketId < 1) return 0;
  int held = 0;
  for (const auto& ticket : call.Me().TableOf<UserTicketModel>().All()) {
    if (ticket->ticketId == ticketId && !AppliDateTimeUtil::IsOver(ticket->expiredAt, call.Now()))
      ++held;
  }
  return held;
}

// As the gacha page lists them: open, for after the tutorial, and a ticket's only with a ticket;
// then as its draw buttons offer a free draw.
bool HasFreeDraw(Call& call) {
  if (call.Me().User().tutorialCompletedAt.empty()) return false;
  for (const auto& gacha : Master::gacha.All()) {
    if (gacha->type == "Tutorial" ||
        !AppliDateTimeUtil::IsBetween(gacha->startAt, gacha->endAt, call.Now()))
      continue;
    const auto shown = GachaUtil::GetShownOptions(*gacha, [&](int detailId) {
      const auto option = GachaUtil::GetDtoGachaDetail(gacha->id, detailId);
      return option ? DrawCount(call, gacha->id, *option) : 0;
    });
    if (gacha->type == "Ticket" && std::ranges::none_of(shown, [&](const auto& option) {
          return GachaTicketsHeld(call, option->ticketId) > 0;
        }))
      continue;
    for (const auto& option : shown) {
      if (option->freeLimit >= 1 && FreeDrawCount(call, gacha->id, *option) < option->freeLimit &&
          !GachaUtil::IsDrawLimitReached(*gacha, *option, DrawCount(call, gacha->id, *option)))
        return true;
    }
  }
  return false;
}

}  // namespace ostrel::server
