#include "data/api/requests/challenge_requests.h"

#include "data/stores/challenge_stores.h"

namespace ostrel {

void ChallengeInfoRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userChallengeAchieveSpecial->Merge(answer.user_challenge_achieve_special);
  ServerData::userChallengeAchievement->Merge(answer.user_challenge_achievement);
  ServerData::userChallengeBeginnerComplete->Merge(answer.user_challenge_achieve_beginner_complete);
}

void ChallengeReceiveRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userChallengeAchieveSpecial->Merge(answer.user_challenge_achieve_special);
  ServerData::userChallengeAchievement->Merge(answer.user_challenge_achievement);
}

void ChallengeSpecialRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userChallengeAchieveSpecial->Merge(answer.user_challenge_achieve_special);
}

void ChallengeCompleteRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userChallengeBeginnerComplete->Merge(answer.user_challenge_achieve_beginner_complete);
}

}  // namespace ostrel
