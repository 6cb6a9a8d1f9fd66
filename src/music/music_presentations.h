// The views that open over the music select page: the monthly chart and the score missions.
// Each task ends when its view has closed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/api/models/reward_models.h"
#include "engine/core/task.h"

namespace ostrel {

struct QuestRankingInfoResponse;

// Asks the page to select a song of the main list.
using ChangeSelectedMusic = std::function<void(int musicId, int difficult)>;

Task<> ShowMusicRanking(std::shared_ptr<const QuestRankingInfoResponse> chart);
Task<> ShowScoreMissions(ChangeSelectedMusic changeSelectedMusic);
// First celebrates the missions that the last live has cleared.
Task<> ShowScoreMissionClear(std::vector<int> clearIds, Rows<RewardModel> reward,
                             ChangeSelectedMusic changeSelectedMusic);

}  // namespace ostrel
