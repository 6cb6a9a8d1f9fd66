// The start of a live and the three ways in which it ends.
#include "data/common/appli_enum/lives.h"

#include "data/common/appli_enum/rewards.h"
#include "server/api/route.h"
#include "server/rules/live.h"

namespace ostrel::server {
namespace {

using AppliEnum::QuestType;

// An event song that was chosen on the main tab reports its clear to the event and then to the main
// quest, and the client shows the second answer.
struct EventClear : BaseModel {
  int eventId = 0;
  QuestEndResponse answer;
  OSTREL_DERIVED_FIELDS(EventClear, BaseModel, eventId, answer)
};

template <QuestType kType>
QuestStartResponse Start(Call& call, const QuestStartPostData& body) {
  call.Me().TableOf<EventClear>().Clear();
  StartLive(call, kType, body);
  return {};
}

const StartedLive& CloseLive(Player& player, QuestType questType) {
  UserQuestStatusModel& status = player.TableOf<UserQuestStatusModel>().Single();
  Require(status.status && status.questType == static_cast<int>(questType),
          "no such live is under way");
  status.status = false;
  return player.TableOf<StartedLive>().Single();
}

template <QuestType kType>
QuestEndResponse Succeed(Call& call, const QuestEndPostData& body) {
  QuestEndResponse answer = RewardClear(call, CloseLive(call.Me(), kType), body);
  answer.user_quest_status = call.Me().TableOf<UserQuestStatusModel>().All();
  return answer;
}

QuestEndResponse SucceedEvent(Call& call, const QuestEndPostData& body) {
  const QuestEndResponse answer = Succeed<QuestType::EVENT>(call, body);
  EventClear& clear = call.Me().TableOf<EventClear>().Single();
  clear.eventId = call.Me().TableOf<StartedLive>().Single().eventId;
  clear.answer = answer;
  // The client keeps the rewards of rank-ups as they arrive, and would list them twice.
  for (const auto& reward : call.rewards) {
    const AppliEnum::ReasonType reason{reward->reasonId};
    if (reason != AppliEnum::ReasonType::MEMBER_RANK_UP &&
        reason != AppliEnum::ReasonType::GRADE_GROUP_RANK) {
      clear.answer.reward.push_back(reward);
    }
  }
  return answer;
}

QuestEndResponse SucceedMain(Call& call, const QuestEndPostData& body) {
  if (body.eventId == 0) return Succeed<QuestType::MAIN>(call, body);
  const auto clears = call.Me().TableOf<EventClear>();
  const auto clear = clears.FindBy(&EventClear::eventId, body.eventId);
  Require(clear != nullptr, "the event has not been told of this clear");
  clears.Clear();
  return clear->answer;
}

// A failed live brings nothing, not even a place in the song's record: a high score and a best
// combo are a clear's. What it cost stays spent.
QuestEndResponse Fail(Call& call, QuestType questType, const QuestFailureEndPostData& body) {
  Require(body.score >= 0 && body.combo >= 0, "no such result");
  CloseLive(call.Me(), questType);
  return {.user_quest_status = call.Me().TableOf<UserQuestStatusModel>().All()};
}

QuestEndResponse FailMain(Call& call, const QuestFailureEndPostData& body) {
  return Fail(call, body.eventId == 0 ? QuestType::MAIN : QuestType::EVENT, body);
}

QuestEndResponse FailDaily(Call& call, const QuestFailureEndPostData& body) {
  return Fail(call, QuestType::DAILY, body);
}

// Never refused: this is also how the client tidies up after a live that was cut short.
QuestEndResponse Retire(Call& call, const QuestEndPostData&) {
  call.Me().TableOf<UserQuestStatusModel>().Clear();
  return {};
}

const Route kRoutes[] = {
    {kQuestMainStartEndpoint, Start<QuestType::MAIN>},
    {kQuestMainSuccessEndpoint, SucceedMain},
    {kQuestMainFailureEndpoint, FailMain},
    {kQuestMainRetireEndpoint, Retire},
    {kQuestDailyStartEndpoint, Start<QuestType::DAILY>},
    {kQuestDailySuccessEndpoint, Succeed<QuestType::DAILY>},
    {kQuestDailyFailureEndpoint, FailDaily},
    {kQuestDailyRetireEndpoint, Retire},
    {kEventBasicQuestStartEndpoint, Start<QuestType::EVENT>},
    {kEventBasicQuestSuccessEndpoint, SucceedEvent},
};

}  // namespace
}  // namespace ostrel::server
