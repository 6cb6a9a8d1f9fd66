// The ways in which a gacha can be drawn, with the player's counts and holdings.
#pragma once

#include "data/rules/gacha_draw.h"

namespace ostrel::GachaUtil {

// The first open gacha that takes this ticket, or 0.
int GetTicketTargetAvailableGachaId(int ticketId);

// What this option takes from the player now.
ConsumeData GetConsumeData(const DTOGacha& gacha, const BaseDtoGachaDetail& option);

// One gacha of the top page, with the options that it shows.
class GachaData {
 public:
  explicit GachaData(int gachaId);
  int GetRemainFreeCount() const;

  DtoPtr<DTOGacha> dtoGacha;
  DtoVector<BaseDtoGachaDetail> dtoGachaDetailList;
};

// The gachas of the top page, from the server's list, in the order in which they are shown.
std::vector<GachaData> GetGachaDataList(const std::vector<int>& gachaIdList);

}  // namespace ostrel::GachaUtil
