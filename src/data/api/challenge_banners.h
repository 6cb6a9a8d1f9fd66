// The banners that tell of the missions that an answer has cleared.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/api/endpoint.h"
#include "data/common/challenge_type.h"

namespace ostrel {

struct ChallengeBanner {
  ChallengeDataUtil::ChallengeType challengeType{};
  std::string description;

  bool operator==(const ChallengeBanner&) const = default;
};

// A mission's step: its kind, its id and the id of the step in force.
using ChallengeStep = std::tuple<ChallengeDataUtil::ChallengeType, int, int>;

// Of the answer's missions, the steps that could be received before it was merged. The server
// lists a mission again whenever its count moves, also past a step that waits to be received,
// and such a step was told of when it was cleared. Empty for an answer that raises no banner.
std::set<ChallengeStep> FindReceivableSteps(const BaseAppliResponse& answer, std::string_view path);

// At most one for each kind of mission, telling of the steps that the answer has made receivable
// and that `receivableBefore` does not hold. The answer must have been merged.
std::vector<ChallengeBanner> MakeChallengeBanners(
    const BaseAppliResponse& answer, std::string_view path,
    const std::set<ChallengeStep>& receivableBefore = {});

}  // namespace ostrel
