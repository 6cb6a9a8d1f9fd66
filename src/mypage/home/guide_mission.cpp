/*
 * Picks one guide step from the master data and the player's progress, then words it for display.
 */
#include "mypage/home/guide_mission.h"

#include <algorithm>
#include <vector>

#include "data/master/challenge_tables.h"
#include "data/rules/challenge_data_util.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;
using ChallengeDataUtil::ChallengeData;

DtoPtr<DTOChallengeGuideDetail> SuggestedStep() {
  std::vector<ChallengeData> missions;
  for (const auto& guide : Master::challengeGuide.All()) missions.emplace_back(*guide);

  auto steps = Master::challengeGuideDetail.All().ToVector();
  // An isMain of 1 becomes -1 and so sorts before 0; within each group the lower id comes first.
  std::ranges::stable_sort(steps, {},
                           [](const auto& step) { return std::pair(-step->isMain, step->id); });

  DtoPtr<DTOChallengeGuideDetail> unreceived;
  for (const auto& step : steps) {
    const auto mission = std::ranges::find(missions, step->challengeGuideId, &ChallengeData::id);
    if (mission == missions.end()) continue;
    // A step still to be reached ends the search at once: with currentStep 2, steps 1 and 2 go by
    // and step 3 is returned.
    if (mission->currentStep < step->step) return step;
    // Only the first reached step with an unclaimed reward is kept, and it is used only if the
    // loop finds nothing left to reach.
    if (!unreceived && mission->receivedStep < step->step) unreceived = step;
  }
  return unreceived;
}

}  // namespace

std::string GuideMissionText() {
  const auto step = SuggestedStep();
  if (!step) return "ガイドミッションを全てクリアしました";
  const auto guide = Master::challengeGuide.Get(step->challengeGuideId);
  return ChallengeDataUtil::GetDescription(*Master::challengeContent.Get(guide->challengeContentId),
                                           guide->condition, step->value);
}

}  // namespace ostrel
