// The card screens that other features open.
#pragma once

#include "data/api/models/card_models.h"

namespace ostrel {

// The detail page of one card, from which the player can leaf through the others of the list.
void OpenCardDetail(int cardId, Rows<UserCardModel> userCardModelList);

}  // namespace ostrel
