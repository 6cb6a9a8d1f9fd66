// The banners that tell of the missions that an answer has cleared.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/api/endpoint.h"
#include "data/common/challenge_type.h"

namespace ostrel {

struct ChallengeBanner {
  ChallengeDataUtil::ChallengeType challengeType{};
  std::string description;

  bool operator==(const ChallengeBanner&) const = default;
};

// At most one for each kind of mission. The answer must have been merged.
std::vector<ChallengeBanner> MakeChallengeBanners(const BaseAppliResponse& answer,
                                                  std::string_view path);

}  // namespace ostrel
