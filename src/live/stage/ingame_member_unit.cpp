/*
 * Fills the card slots in order, one awaited after the other; a slot with no card, or a null one,
 * is hidden, and cards beyond the last slot are ignored.
 */
#include "live/stage/ingame_member_unit.h"

#include "engine/scene/register.h"
#include "widgets/card/card_unit.h"

namespace ostrel {

OSTREL_REGISTER(IngameMemberUnit, _cardUnits);

Task<> IngameMemberUnit::SetMemberUnit(std::vector<std::shared_ptr<const UserCardModel>> cards) {
  for (std::size_t i = 0; i < _cardUnits.size(); ++i) {
    const bool hasCard = i < cards.size() && cards[i];
    _cardUnits[i]->SetActive(hasCard);
    if (hasCard) co_await _cardUnits[i]->SetData({.userCardModel = cards[i]});
  }
}

}  // namespace ostrel
