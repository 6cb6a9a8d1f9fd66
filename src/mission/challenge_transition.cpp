/*
 * Hands the mission's transition name and the parameters derived from the mission to the shared
 * transition helper.
 */
#include "mission/challenge_transition.h"

#include "shell/transition_util.h"

namespace ostrel::ChallengeDataUtil {

void DoTransition(const ChallengeData& mission) {
  TransitionUtil::DoTransition(TransitionUtil::TransitionData{
      .sceneName = mission.transition, .paramList = GetTransitionParameters(mission)});
}

}  // namespace ostrel::ChallengeDataUtil
