/*
 * Adds event points and pays the rewards that lie between the old and the new total. Each reward
 * is counted at both totals and granted by the difference, so a threshold passed earlier is not
 * paid again.
 */
#include "server/rules/event_points.h"

#include "data/api/models/event_models.h"
#include "data/common/appli_enum/rewards.h"
#include "data/rules/event_util.h"
#include "server/api/call.h"
#include "server/rules/rewards.h"

namespace ostrel::server {

// A repeating reward with step 100 after a threshold of 500 is reached 0 times at 590 and 2 times
// at 750, so going from one to the other grants it twice.
int TimesReached(int eventPoint, bool isLoop, int previous, int total) {
  if (!isLoop) return total >= eventPoint ? 1 : 0;
  if (eventPoint <= 0 || total < previous) return 0;
  return (total - previous) / eventPoint;
}

void AddEventPoint(Call& call, int eventId, int point) {
  if (point <= 0) return;
  int& total =
      call.Me().TableOf<RankingMyselfModel>().Obtain(&RankingMyselfModel::eventId, eventId).point;
  const int before = total;
  total += point;
  int previous = 0;
  for (const auto& row : EventUtil::GetAllDtoEventRewardPoint(eventId)) {
    const bool isLoop = row->loop > 0;
    const int times = TimesReached(row->eventPoint, isLoop, previous, total) -
                      TimesReached(row->eventPoint, isLoop, previous, before);
    for (int i = 0; i < times; ++i) {
      GrantAll(call, row->rewards, AppliEnum::ReasonType::EVENT_POINT_REWARD);
    }
    previous = row->eventPoint;
  }
}

}  // namespace ostrel::server
