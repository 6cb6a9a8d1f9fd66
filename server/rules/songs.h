// Which songs and versions a player has.
#pragma once

#include <vector>

#include "data/master/quest_tables.h"

namespace ostrel::server {

class Call;
class Player;

// The main chapters whose period holds now.
DtoVector<DTOQuestMainChapter> OpenChapters(const Call& call);

bool OwnsVersion(Player& player, int musicId, int versionId);
void ReleaseVersion(Player& player, int musicId, int versionId);
// Releases each version whose conditions are now met, and gives the songs that are new by that.
std::vector<int> ReleaseEarnedSongs(Call& call);

}  // namespace ostrel::server
