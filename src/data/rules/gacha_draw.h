// What a draw costs and which ways of drawing a gacha offers. The client and the stand-in server
// share these rules, so the price on a button is the price that is taken.
#pragma once

#include <functional>

#include "data/master/gacha_tables.h"

namespace ostrel {

struct GachaDrawResponse;

namespace GachaUtil {

// What a draw takes: currency and tickets. (0, 0) is a free draw.
struct ConsumeData {
  int currency = 0;
  int tickets = 0;
  bool IsFree() const { return currency == 0 && tickets == 0; }
  bool operator==(const ConsumeData&) const = default;
};

// In the table's order; those of a gacha with steps by their step. None for an unknown type.
DtoVector<BaseDtoGachaDetail> GetDtoGachaDetailList(const DTOGacha& gacha);
DtoVector<BaseDtoGachaDetail> GetDtoGachaDetailList(int gachaId);
DtoPtr<BaseDtoGachaDetail> GetDtoGachaDetail(int gachaId, int detailId);

// Free draws first; a ticket gacha takes `times` tickets; else each ticket held, up to `times`,
// takes `priceUnit` off the price.
ConsumeData ConsumeOf(const DTOGacha& gacha, const BaseDtoGachaDetail& option, int freeDrawCount,
                      int ownedTickets);

// The options that a gacha shows: all of them, but of the steps only the first that loops or has
// not been drawn, else the last.
using DrawCountOf = std::function<int(int detailId)>;
DtoVector<BaseDtoGachaDetail> GetShownOptions(const DTOGacha& gacha, const DrawCountOf& drawCount);

// A drawn step that does not loop, or an option at its limit.
bool IsDrawLimitReached(const DTOGacha& gacha, const BaseDtoGachaDetail& option, int drawCount);

void OnDrawResponseCommonProcess(const GachaDrawResponse& answer);

}  // namespace GachaUtil

}  // namespace ostrel
