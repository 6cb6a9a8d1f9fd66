#include "mission/challenge_top_scheduler.h"

#include "data/api/requests/challenge_requests.h"
#include "shell/page/base_task_object.h"

namespace ostrel {

// The progress rows of the missions come in the common keys of any answer; this one adds the pass,
// the experience and the completed panels.
using ChallengeTopTask = RequestTask<ChallengeInfoRequest>;

void ChallengeTopScheduler::Init() {
  AddTask<ChallengeTopTask>({});
}

}  // namespace ostrel
