/*
 * Works out which options a gacha has, which of them are on show, what a draw takes and when an
 * option is used up. Those rules read master rows and take the player's counts and tickets as
 * arguments, so they hold no state and don't ask the player's stores. Only the last function
 * touches those stores, when it carries a draw's answer into them.
 */
#include "data/rules/gacha_draw.h"

#include <algorithm>

#include "data/api/endpoints/gacha_endpoints.h"
#include "data/stores/item_stores.h"
#include "data/stores/shop_stores.h"

namespace ostrel::GachaUtil {

DtoVector<BaseDtoGachaDetail> GetDtoGachaDetailList(const DTOGacha& gacha) {
  namespace Master = MasterDataAccessor;
  const auto optionsIn = [&](const auto& table) {
    const auto rows = table.All(gacha.id);
    return DtoVector<BaseDtoGachaDetail>(rows.begin(), rows.end());
  };
  if (gacha.type == "Tutorial") return optionsIn(Master::gachaTutorial);
  if (gacha.type == "Beginner") return optionsIn(Master::gachaBeginner);
  if (gacha.type == "Common") return optionsIn(Master::gachaCommon);
  if (gacha.type == "Ticket") return optionsIn(Master::gachaTicket);
  if (gacha.type != "Step") return {};

  // GetShownOptions stops at the first undrawn step, so it needs ascending steps. Rows with the
  // same step keep their table order.
  auto steps = optionsIn(Master::gachaStep);
  std::ranges::stable_sort(steps, {}, &BaseDtoGachaDetail::step);
  return steps;
}

DtoVector<BaseDtoGachaDetail> GetDtoGachaDetailList(int gachaId) {
  const auto gacha = MasterDataAccessor::gacha.Find(gachaId);
  return gacha ? GetDtoGachaDetailList(*gacha) : DtoVector<BaseDtoGachaDetail>{};
}

DtoPtr<BaseDtoGachaDetail> GetDtoGachaDetail(int gachaId, int detailId) {
  for (auto& option : GetDtoGachaDetailList(gachaId)) {
    if (option->id == detailId) return option;
  }
  return nullptr;
}

ConsumeData ConsumeOf(const DTOGacha& gacha, const BaseDtoGachaDetail& option, int freeDrawCount,
                      int ownedTickets) {
  if (option.freeLimit >= 1 && freeDrawCount < option.freeLimit) return {};
  if (gacha.type == "Ticket") return {.currency = 0, .tickets = option.times};
  // Tickets beyond `times` stay with the player. std::clamp needs an upper bound of at least 0, so
  // `times` must not be negative.
  const int tickets = option.ticketId >= 1 ? std::clamp(ownedTickets, 0, option.times) : 0;
  // With price 3000, priceUnit 300, times 10 and 4 tickets held, this gives 3000 - 4 * 300 = 1800
  // currency and 4 tickets.
  return {.currency = option.price - tickets * option.priceUnit, .tickets = tickets};
}

DtoVector<BaseDtoGachaDetail> GetShownOptions(const DTOGacha& gacha, const DrawCountOf& drawCount) {
  auto all = GetDtoGachaDetailList(gacha);
  if (gacha.type != "Step") return all;
  DtoVector<BaseDtoGachaDetail> shown;
  DtoPtr<BaseDtoGachaDetail> highest;
  bool ended = false;
  for (const auto& row : all) {
    // Rows with step 0 stand outside the sequence of steps. The sort puts them before step 1, so
    // the break below doesn't cut them off.
    if (row->step == 0) {
      shown.push_back(row);
      continue;
    }
    if (!highest || row->step > highest->step) highest = row;
    if (row->isLoop >= 1 || drawCount(row->id) == 0) {
      shown.push_back(row);
      ended = true;
      break;
    }
  }
  // With steps 1, 2 and 3 all drawn and none looping, step 3 stays on show, and IsDrawLimitReached
  // reports it as used up.
  if (!ended && highest) shown.push_back(highest);
  return shown;
}

bool IsDrawLimitReached(const DTOGacha& gacha, const BaseDtoGachaDetail& option, int drawCount) {
  if (gacha.type == "Step" && option.step >= 1 && option.isLoop == 0) return drawCount > 0;
  return option.limit > 0 && drawCount >= option.limit;
}

void OnDrawResponseCommonProcess(const GachaDrawResponse& answer) {
  ServerData::userGachaCount->Merge(answer.user_gacha_count);
  if (!answer.deleted_user_ticket_ids.empty()) {
    ServerData::userTicket->RemoveByIdsAndOnNext(answer.deleted_user_ticket_ids);
  }
}

}  // namespace ostrel::GachaUtil
