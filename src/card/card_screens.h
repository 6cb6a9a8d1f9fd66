// The card screens that the card's screen families open across their folders.
#pragma once

#include "engine/core/task.h"

namespace ostrel {

// The rewards of every rank of one member, those up to `nowRank` marked as received.
Task<> ShowMemberRankRewardPopup(int memberId, int nowRank);
// The documents of a member, or with `unitId` of a group.
void OpenDocumentTop(int memberId, int unitId);

}  // namespace ostrel
