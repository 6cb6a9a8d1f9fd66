// Sets the scene on the server for what would take many lives to reach. The client learns of it
// with its next answer.
#include "server/api/call.h"
#include "server/rules/costs.h"
#include "server/rules/daily_lives.h"
#include "service/user/local_save_player_info.h"
#include "tools/drive/session.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

Action AsPlayer(std::function<void(server::Call&)> work) {
  return [work](Session& session) {
    session.Server().Transact([&](server::Call& call) {
      server::Player* player = call.FindPlayer(LocalSavePlayerInfo::Instance().playerId);
      if (!player) throw StepError("nobody has registered");
      call.ActAs(*player);
      work(call);
    });
  };
}

Action SetDailyPlays(Arguments& words) {
  return AsPlayer(
      [count = words.Integer()](server::Call& call) { TodaysLives(call).plays->count = count; });
}

Action SetStamina(Arguments& words) {
  return AsPlayer([points = words.Integer()](server::Call& call) {
    server::AddStamina(call, 0);
    server::TakeStamina(call, call.Me().User().stamina - points);
  });
}

const StepFamily kSteps{
    {"player daily-plays", "N", "Leaves the player N daily lives for today.", SetDailyPlays},
    {"player stamina", "N", "Leaves the player N stamina, which must be no more than now.",
     SetStamina},
};

}  // namespace
}  // namespace ostrel::drive
