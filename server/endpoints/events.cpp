// A "basic" event: the player's state in it, its special rewards, and the ranking, in which bots
// keep the player company.
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/api/endpoints/event_endpoints.h"
#include "data/common/appli_enum/rewards.h"
#include "data/master/event_tables.h"
#include "data/rules/event_util.h"
#include "server/api/route.h"
#include "server/rules/ranking_bots.h"
#include "server/rules/rewards.h"

namespace ostrel::server {
namespace {

// How many rows one request of the ranking may span, and how far the player's own reaches back.
constexpr int kRankingSpan = 200;
constexpr int kRowsAbovePlayer = kRankingSpan / 2;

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

Row<EventBasicUserStatusModel> StatusOf(Call& call, int eventId) {
  const auto statuses = call.Me().TableOf<EventBasicUserStatusModel>();
  statuses.Obtain(&EventBasicUserStatusModel::eventId, eventId);
  return statuses.FindBy(&EventBasicUserStatusModel::eventId, eventId);
}

EventBasicHomeCheckResponse CheckHome(Call& call, const EventBasicHomeCheckPost& body) {
  RequireBasicEvent(body.eventId);
  EventBasicHomeCheckResponse answer;
  answer.event_basic_user_status.push_back(StatusOf(call, body.eventId));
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

// The ranks from..to, both included; 0 and 0 ask for those around the player, and nothing while the
// player has no rank.
EventBasicRankingGetResponse RankingGet(Call& call, const EventBasicRankingGetPost& body) {
  RequireBasicEvent(body.eventId);
  const auto myself = RankMe(call, body.eventId);
  const int mine = myself->ranking;
  int from = body.from;
  int to = body.to;
  if (from == 0 && to == 0) {
    if (mine == 0) return {.ranking_myself = {myself}};
    from = std::max(1, mine - kRowsAbovePlayer);
    to = from + kRankingSpan;
  }
  Require(from >= 1 && to >= from && to - from <= kRankingSpan, "no such range of ranks");

  EventBasicRankingGetResponse answer{.ranking_myself = {myself}};
  const int last = kBotCount + (mine > 0 ? 1 : 0);
  for (int rank = from; rank <= std::min(to, last); ++rank) {
    EventBasicRankingUserModel row;
    row.id = fmt::format("{}_{}", body.eventId, rank);
    row.eventId = body.eventId;
    row.ranking = rank;
    if (rank == mine) {
      row.point = myself->point;
      row.user = call.Me().User();
    } else {
      const int place = mine > 0 && rank > mine ? rank - 1 : rank;
      row.point = BotPoint(place);
      row.user = BotUser(place);
    }
    answer.event_basic_ranking_user.push_back(std::make_shared<EventBasicRankingUserModel>(row));
  }
  return answer;
}

// The special reward of a card, for an owner of it with enough points; once.
EventBasicSpecialReceiveResponse ReceiveSpecial(Call& call,
                                                const EventBasicSpecialReceivePost& body) {
  RequireBasicEvent(body.eventId);
  const auto rows = EventUtil::GetAllDtoEventRewardSpecial(body.eventId);
  Require(std::ranges::find(rows, body.cardId, &BaseDtoEventRewardSpecial::cardId) != rows.end(),
          "the event has no reward for this card");
  Require(call.Me().TableOf<UserCardModel>().FindBy(&UserCardModel::cardId, body.cardId) != nullptr,
          "the player does not have this card");
  auto& received = call.Me()
                       .TableOf<EventBasicUserStatusModel>()
                       .Obtain(&EventBasicUserStatusModel::eventId, body.eventId)
                       .receiveSpecialRewardIds;
  // A card may hold several rewards of the event, one for each of its thresholds: the receive takes
  // the first that the player has not received yet.
  const auto row = std::ranges::find_if(rows, [&](const auto& reward) {
    return reward->cardId == body.cardId &&
           std::ranges::find(received, reward->id) == received.end();
  });
  Require(row != rows.end(), "already received");
  const auto myself =
      call.Me().TableOf<RankingMyselfModel>().FindBy(&RankingMyselfModel::eventId, body.eventId);
  Require(myself && myself->point >= (*row)->point, "not enough points yet");
  received.push_back((*row)->id);
  GrantAll(call, (*row)->rewards, AppliEnum::ReasonType::EVENT_SPECIAL_REWARD);
  return {.event_basic_user_status = {StatusOf(call, body.eventId)}};
}

const Route kRoutes[] = {
    {kEventBasicHomeCheckEndpoint, CheckHome},
    {kEventBasicRankingInfoEndpoint, RankingInfo},
    {kEventBasicRankingGetEndpoint, RankingGet},
    {kEventBasicSpecialReceiveEndpoint, ReceiveSpecial},
};

}  // namespace
}  // namespace ostrel::server
