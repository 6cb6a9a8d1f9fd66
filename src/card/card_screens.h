// The card screens that other features open.
#pragma once

#include <functional>

#include "data/api/models/card_models.h"
#include "engine/core/task.h"

namespace ostrel {

// The detail page of one card, from which the player can leaf through the others of the list.
void OpenCardDetail(int cardId, Rows<UserCardModel> userCardModelList);

// The rewards of every rank of one member, those up to `nowRank` marked as received.
Task<> ShowMemberRankRewardPopup(int memberId, int nowRank);
// The documents of a member, or with `unitId` of a group.
void OpenDocumentTop(int memberId, int unitId);
// Asks whether this member is the one; `callback` runs when the player says yes.
Task<> ShowMemberSelectConfirmPopup(int memberId, std::function<void()> callback);

}  // namespace ostrel
