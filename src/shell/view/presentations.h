// The screens of the ready-made presentations. They belong to features, so src/app defines these.
// Each ends when its screen has closed.
#pragma once

#include <string>
#include <vector>

#include "data/api/models/reward_models.h"
#include "data/stores/card_stores.h"
#include "engine/core/task.h"

namespace ostrel::Presentation {

Task<> MemberRankUpView(std::vector<UserMember::RankUpData> rankUps);
Task<> ArtistRankUpView(int beforeRank, int afterRank);
Task<> CardRewardAnimationView(Rows<RewardModel> cards);
// During a run of automatic lives the list closes by itself.
Task<> RankUpRewardList(std::string title, Rows<RewardModel> rewards);
// The songs that have just been unlocked. Its live button leads to their list, and then it does
// not end.
Task<> MusicOpenView(std::vector<int> musicIds);
// The stories that have just been released, one after another. At least one.
Task<> StoryReleaseView(std::vector<int> episodeIds);

}  // namespace ostrel::Presentation
