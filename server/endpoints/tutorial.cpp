// The first run: each tutorial that a player clears.
#include "data/api/endpoints/account_endpoints.h"
#include "server/api/call.h"
#include "server/api/route.h"

namespace ostrel::server {
namespace {

constexpr int kFirstTutorial = 1;
constexpr int kCompleteTutorial = 10;

// The client sends the highest tutorial it has reached; a tutorial played again sends the same.
BaseAppliResponse ClearTutorial(Call& call, const TutorialClearPost& body) {
  Require(body.tutorialNo >= kFirstTutorial && body.tutorialNo <= kCompleteTutorial,
          "no such tutorial");
  UserModel& user = call.Me().User();
  user.tutorial |= 1 << body.tutorialNo;
  if (body.tutorialNo == kCompleteTutorial && user.tutorialCompletedAt.empty()) {
    user.tutorialCompletedAt = call.NowText();
  }
  BaseAppliResponse answer;
  answer.user = user;
  return answer;
}

const Route kRoutes[] = {{kTutorialClearEndpoint, ClearTutorial}};

}  // namespace
}  // namespace ostrel::server
