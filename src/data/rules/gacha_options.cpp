/*
 * Joins the draw rules with the player's stores: ticket holdings, draw counts and tutorial state.
 * GetGachaDataList builds a GachaData for each id, drops those that can't be offered now and sorts
 * the rest. Costs and free counts are read from the stores at each call, while the shown options
 * are fixed when a GachaData is built.
 */
#include "data/rules/gacha_options.h"

#include <algorithm>

#include "data/common/appli_date_time_util.h"
#include "data/stores/item_stores.h"
#include "data/stores/shop_stores.h"
#include "data/stores/user_info.h"

namespace ostrel::GachaUtil {

int GetTicketTargetAvailableGachaId(int ticketId) {
  for (const auto& gacha : MasterDataAccessor::gacha.All()) {
    if (!AppliDateTimeUtil::IsBetween(gacha->startAt, gacha->endAt)) continue;
    for (const auto& option : GetDtoGachaDetailList(*gacha)) {
      if (option->ticketId == ticketId) return gacha->id;
    }
  }
  return 0;
}

ConsumeData GetConsumeData(const DTOGacha& gacha, const BaseDtoGachaDetail& option) {
  // A ticketId below 1 means that the option takes no ticket, so the store isn't asked.
  const int owned =
      option.ticketId >= 1 ? ServerData::userTicket->GetTicketCount(option.ticketId) : 0;
  return ConsumeOf(gacha, option, ServerData::userGachaCount->GetFreeDrawCount(gacha.id, option.id),
                   owned);
}

// An unknown id leaves dtoGacha null and the list empty. Callers must check dtoGacha before they
// use it.
GachaData::GachaData(int gachaId) : dtoGacha(MasterDataAccessor::gacha.Find(gachaId)) {
  if (!dtoGacha) return;
  dtoGachaDetailList = GetShownOptions(*dtoGacha, [&](int detailId) {
    return ServerData::userGachaCount->GetDrawCount(gachaId, detailId);
  });
}

int GachaData::GetRemainFreeCount() const {
  int remain = 0;
  for (const auto& option : dtoGachaDetailList) {
    if (option->freeLimit < 1) continue;
    // Limits of 1 and 3 with 0 and 2 free draws used give 1 + 1 = 2.
    remain +=
        option->freeLimit - ServerData::userGachaCount->GetFreeDrawCount(dtoGacha->id, option->id);
  }
  return remain;
}

std::vector<GachaData> GetGachaDataList(const std::vector<int>& gachaIdList) {
  const bool tutorialDone = ServerData::userInfo->IsCompleteTutorial();
  std::vector<GachaData> list;
  for (const int id : gachaIdList) {
    GachaData data(id);
    if (!data.dtoGacha) continue;
    const DTOGacha& gacha = *data.dtoGacha;
    if (!AppliDateTimeUtil::IsBetween(gacha.startAt, gacha.endAt)) continue;
    // Before the tutorial is done only "Tutorial" gachas pass; afterwards all types but that one
    // do.
    if (tutorialDone == (gacha.type == "Tutorial")) continue;
    // A ticket gacha is listed only while the player holds a ticket for at least one of its
    // options.
    if (gacha.type == "Ticket" &&
        std::ranges::none_of(data.dtoGachaDetailList, [](const auto& option) {
          return option->ticketId >= 1 &&
                 ServerData::userTicket->GetTicketCount(option->ticketId) > 0;
        })) {
      continue;
    }
    list.push_back(std::move(data));
  }
  // Gachas with free draws left come first, then the lower sortId, then the lower id.
  std::ranges::stable_sort(list, [](const GachaData& a, const GachaData& b) {
    const bool freeA = a.GetRemainFreeCount() > 0, freeB = b.GetRemainFreeCount() > 0;
    if (freeA != freeB) return freeA;
    if (a.dtoGacha->sortId != b.dtoGacha->sortId) return a.dtoGacha->sortId < b.dtoGacha->sortId;
    return a.dtoGacha->id < b.dtoGacha->id;
  });
  return list;
}

}  // namespace ostrel::GachaUtil
