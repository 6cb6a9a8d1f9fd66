// Experience and fans, with the levels, ranks and stories that they bring.
#pragma once

#include <vector>

namespace ostrel {
struct UserCardModel;
}

namespace ostrel::server {

class Call;

// A new level comes with a full measure of stamina.
void AddUserExperience(Call& call, int experience);
// Both stop at the card's cap. The fans that a card gains are its member's and the artist's too,
// and each rank that these reach grants its rewards.
void AddCardExperience(UserCardModel& card, int experience);
void AddCardFans(Call& call, UserCardModel& card, int fans);
// Fans that a member gains without a card, which are the artist's too.
void AddMemberFans(Call& call, int memberId, int fans);

// Releases the stories whose conditions are now met, and gives their ids: the artist stories first.
// The side and profile stories among them are also listed in the confirm entry "story_released".
std::vector<int> ReleaseEarnedStories(Call& call);

}  // namespace ostrel::server
