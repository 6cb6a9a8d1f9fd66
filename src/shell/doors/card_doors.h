// The card screens that other features open. They belong to the card, so src/app defines these.
#pragma once

#include <functional>

#include "data/api/models/card_models.h"
#include "engine/core/task.h"

namespace ostrel::CardDoor {

// The detail page of one card, from which the player can leaf through the others of the list.
void OpenCardDetail(int cardId, Rows<UserCardModel> userCardModelList);

// Asks whether this member is the one; `callback` runs when the player says yes.
Task<> ShowMemberSelectConfirmPopup(int memberId, std::function<void()> callback);

}  // namespace ostrel::CardDoor
