/*
 * Asks the server for the challenge state, then writes into the scene context the first group, in
 * table order, that the user has not completed. Without groups the context is left as it was.
 */
#include "mission/challenge_beginner_scheduler.h"

#include "data/api/requests/challenge_requests.h"
#include "data/master/challenge_tables.h"
#include "data/stores/challenge_stores.h"
#include "data/stores/server_data.h"
#include "shell/page/base_task_object.h"

namespace ostrel {
namespace {

class ChallengeBeginnerTask : public SceneTask<ChallengeBeginnerSceneContext> {
  Task<> Run() override {
    co_await PostRequest<ChallengeInfoRequest>({});
    const auto groups = MasterDataAccessor::challengeBeginnerGroup.All();
    if (groups.empty()) co_return;
    // Stays on the last group when the loop finds them all complete.
    int groupId = groups.back()->id;
    for (const auto& group : groups) {
      if (!ServerData::userChallengeBeginnerComplete->IsGroupCompleted(group->id)) {
        groupId = group->id;
        break;
      }
    }
    context->initGroupId = groupId;
  }
};

}  // namespace

void ChallengeBeginnerScheduler::Init() {
  AddTask<ChallengeBeginnerTask>();
}

}  // namespace ostrel
