/*
 * Chooses a bromide frame in one pass over the table, preferring the card's own to the shared one.
 */
#include "data/master/room_tables.h"

namespace ostrel {

DtoPtr<DTORoomBromideFrame> RoomBromideFrameMasterAccessor::GetBromideFrameDto(int cardId,
                                                                               int exceed) {
  DtoPtr<DTORoomBromideFrame> own;
  DtoPtr<DTORoomBromideFrame> forAnyCard;
  for (const auto& frame : MasterDataAccessor::roomBromideFrame.All()) {
    // Both bounds are included: a row from 2 to 4 covers 4 but not 5.
    if (exceed < frame->minExceed || exceed > frame->maxExceed) continue;
    if (frame->cardId == 0) {
      forAnyCard = frame;
    } else if (frame->cardId == cardId) {
      // The search goes on, so the last of several matching rows wins.
      own = frame;
    }
  }
  return own ? own : forAnyCard;
}

}  // namespace ostrel
