/*
 * Reads a gacha's draw options from the table that its type selects, and searches the options of
 * the open gachas for a ticket.
 */
#include "gacha/gacha_options.h"

#include <algorithm>

#include "data/common/appli_date_time_util.h"

namespace ostrel::GachaUtil {

DtoVector<BaseDtoGachaDetail> GetDtoGachaDetailList(const DTOGacha& gacha) {
  namespace Master = MasterDataAccessor;
  // Each table has its own row type. The rows are gathered in a new vector of their common base,
  // so the sort below does not reorder the table.
  const auto optionsIn = [&](const auto& table) {
    const auto rows = table.All(gacha.id);
    return DtoVector<BaseDtoGachaDetail>(rows.begin(), rows.end());
  };
  if (gacha.type == "Tutorial") return optionsIn(Master::gachaTutorial);
  if (gacha.type == "Beginner") return optionsIn(Master::gachaBeginner);
  if (gacha.type == "Common") return optionsIn(Master::gachaCommon);
  if (gacha.type == "Ticket") return optionsIn(Master::gachaTicket);
  if (gacha.type != "Step") return {};

  auto steps = optionsIn(Master::gachaStep);
  // Stable, so that options with the same step keep the table's order.
  std::ranges::stable_sort(steps, {}, &BaseDtoGachaDetail::step);
  return steps;
}

int GetTicketTargetAvailableGachaId(int ticketId) {
  for (const auto& gacha : MasterDataAccessor::gacha.All()) {
    if (!AppliDateTimeUtil::IsBetween(gacha->startAt, gacha->endAt)) continue;
    for (const auto& option : GetDtoGachaDetailList(*gacha)) {
      if (option->ticketId == ticketId) return gacha->id;
    }
  }
  return 0;
}

}  // namespace ostrel::GachaUtil
