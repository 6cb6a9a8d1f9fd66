// The endpoints for missions: paths, bodies and answers.
#pragma once

#include <string>
#include <vector>

#include "data/api/endpoint.h"
#include "data/api/models/challenge_models.h"

namespace ostrel {

using ChallengeInfoPost = BaseAppliPostBody;
// The daily, weekly, guide, achievement and beginner progress comes with the common keys; these
// three are extra and need a handler. Special missions are not among the kinds that raise banners.
struct ChallengeInfoResponse : BaseAppliResponse {
  Rows<UserChallengeAchieveSpecialModel> user_challenge_achieve_special;
  Rows<UserChallengeAchievementModel> user_challenge_achievement;
  Rows<UserChallengeAchieveBeginnerCompleteModel> user_challenge_achieve_beginner_complete;
  OSTREL_DERIVED_FIELDS(ChallengeInfoResponse, BaseAppliResponse, user_challenge_achieve_special,
                        user_challenge_achievement, user_challenge_achieve_beginner_complete)
};
// Like user/info, this path is matched by substring as a full listing, so its answer raises no
// mission banners.
inline constexpr Endpoint<ChallengeInfoPost, ChallengeInfoResponse> kChallengeInfoEndpoint{
    "challenge/info"};

struct ChallengeReceivePost : BaseAppliPostBody {
  // Sent as text, not as the ChallengeType enum, so the caller has to supply the server's
  // spelling.
  std::string challengeType;  // "Daily", "Weekly", "Guide" and so on.
  std::vector<int> challengeDetailIds;
  OSTREL_DERIVED_FIELDS(ChallengeReceivePost, BaseAppliPostBody, challengeType, challengeDetailIds)
};
// Received rewards come in the common `reward` key. This path is no full listing, so banners can
// follow: if receiving step 1 leaves step 2 of the same mission receivable, step 2 has a different
// detail id, is missing from the earlier set, and is announced.
struct ChallengeReceiveResponse : BaseAppliResponse {
  Rows<UserChallengeAchieveSpecialModel> user_challenge_achieve_special;
  Rows<UserChallengeAchievementModel> user_challenge_achievement;
  OSTREL_DERIVED_FIELDS(ChallengeReceiveResponse, BaseAppliResponse, user_challenge_achieve_special,
                        user_challenge_achievement)
};
inline constexpr Endpoint<ChallengeReceivePost, ChallengeReceiveResponse> kChallengeReceiveEndpoint{
    "challenge/receive"};

// Both lists start empty, and ids from one are not moved to the other.
struct ChallengeSpecialPost : BaseAppliPostBody {
  std::vector<int> ids;
  std::vector<int> premiumIds;
  OSTREL_DERIVED_FIELDS(ChallengeSpecialPost, BaseAppliPostBody, ids, premiumIds)
};
struct ChallengeSpecialResponse : BaseAppliResponse {
  Rows<UserChallengeAchieveSpecialModel> user_challenge_achieve_special;
  OSTREL_DERIVED_FIELDS(ChallengeSpecialResponse, BaseAppliResponse, user_challenge_achieve_special)
};
inline constexpr Endpoint<ChallengeSpecialPost, ChallengeSpecialResponse> kChallengeSpecialEndpoint{
    "challenge/special"};

struct ChallengeCompletePost : BaseAppliPostBody {
  int groupId = 0;
  OSTREL_DERIVED_FIELDS(ChallengeCompletePost, BaseAppliPostBody, groupId)
};
// Not to be confused with the common `user_challenge_achieve_beginner`: the merge stores that key
// but not this one.
struct ChallengeCompleteResponse : BaseAppliResponse {
  Rows<UserChallengeAchieveBeginnerCompleteModel> user_challenge_achieve_beginner_complete;
  OSTREL_DERIVED_FIELDS(ChallengeCompleteResponse, BaseAppliResponse,
                        user_challenge_achieve_beginner_complete)
};
inline constexpr Endpoint<ChallengeCompletePost, ChallengeCompleteResponse>
    kChallengeCompleteEndpoint{"challenge/complete"};

}  // namespace ostrel
