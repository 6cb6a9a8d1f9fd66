// A "basic" event: the player's state in it, and the ranking, in which bots keep the player
// company.
#include <algorithm>

#include "data/api/endpoints/event_endpoints.h"
#include "data/master/event_tables.h"
#include "server/api/route.h"

namespace ostrel::server {
namespace {

constexpr int kBotCount = 1000;

// The bot at `place` (from 1) has fewer points the further down it is.
int BotPoint(int place) {
  return std::max(1, 240000 / place - place * 7);
}

void RequireBasicEvent(int eventId) {
  const auto event = MasterDataAccessor::events.Find(eventId);
  Require(event && event->type == "basic", "no such event");
}

// The player's row, ranked among the bots. Without a point the player is not ranked.
Row<RankingMyselfModel> RankMe(Call& call, int eventId) {
  const auto table = call.Me().TableOf<RankingMyselfModel>();
  auto& myself = table.Obtain(&RankingMyselfModel::eventId, eventId);
  int ahead = 0;
  while (ahead < kBotCount && BotPoint(ahead + 1) > myself.point) ++ahead;
  myself.ranking = myself.point > 0 ? ahead + 1 : 0;
  return table.FindBy(&RankingMyselfModel::eventId, eventId);
}

EventBasicHomeCheckResponse CheckHome(Call& call, const EventBasicHomeCheckPost& body) {
  RequireBasicEvent(body.eventId);
  EventBasicHomeCheckResponse answer;
  const auto statuses = call.Me().TableOf<EventBasicUserStatusModel>();
  statuses.Obtain(&EventBasicUserStatusModel::eventId, body.eventId);
  answer.event_basic_user_status.push_back(
      statuses.FindBy(&EventBasicUserStatusModel::eventId, body.eventId));
  if (const auto story = call.Me().TableOf<EventBasicUserStoryModel>().FindBy(
          &EventBasicUserStoryModel::eventId, body.eventId)) {
    answer.event_basic_user_story.push_back(story);
  }
  return answer;
}

EventBasicRankingInfoResponse RankingInfo(Call& call, const EventBasicRankingInfoPost& body) {
  RequireBasicEvent(body.eventId);
  return {.ranking_myself = {RankMe(call, body.eventId)}};
}

const Route kRoutes[] = {
    {kEventBasicHomeCheckEndpoint, CheckHome},
    {kEventBasicRankingInfoEndpoint, RankingInfo},
};

}  // namespace
}  // namespace ostrel::server
