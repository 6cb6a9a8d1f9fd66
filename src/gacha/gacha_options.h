// The ways in which a gacha can be drawn.
#pragma once

#include "data/master/gacha_tables.h"

namespace ostrel::GachaUtil {

// In the table's order; those of a gacha with steps by their step. None for an unknown type.
DtoVector<BaseDtoGachaDetail> GetDtoGachaDetailList(const DTOGacha& gacha);

// The first open gacha that takes this ticket, or 0.
int GetTicketTargetAvailableGachaId(int ticketId);

}  // namespace ostrel::GachaUtil
