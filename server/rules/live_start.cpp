/*
 * Checks a request to begin a live, takes its price and records it in the player's single
 * StartedLive row. StartLive first copies the requested ids into that row, because the helpers
 * read chapter, stage and event back out of it. One of two paying paths then fills in the music
 * and difficulty: a daily live uses up a play, the others take stamina and perhaps an event item.
 * The quest status is written last, from what the paying path found.
 */
#include "data/common/appli_date_time_util.h"
#include "data/master/event_tables.h"
#include "data/master/music_tables.h"
#include "data/rules/deck_util.h"
#include "data/rules/event_util.h"
#include "server/api/call.h"
#include "server/rules/costs.h"
#include "server/rules/daily_lives.h"
#include "server/rules/live.h"
#include "server/rules/songs.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;
using AppliEnum::QuestType;

template <class Stage>
DtoPtr<Stage> StageOf(const BaseSeqMasterDataAccessor<Stage>& stages, const StartedLive& live) {
  // The chapter is tested first, so a stage id is looked up only within a chapter that exists.
  Require(stages.IsExists(live.chapterId) && stages.IsExistsId(live.chapterId, live.stageId),
          "no such stage");
  return stages.Find(live.chapterId, live.stageId);
}

std::vector<std::string> DeckCardIds(Player& player, int deckNo) {
  const auto deck = player.TableOf<UserDeckModel>().FindBy(&UserDeckModel::deckNo, deckNo);
  Require(deck != nullptr, "no such deck");
  const auto ids = DeckUtil::GetCardIds(*deck);
  // Each id must belong to a card row of this player; one id without a row refuses the whole deck.
  for (const std::string& id : ids) {
    Require(player.TableOf<UserCardModel>().Find(id) != nullptr, "the deck has an empty slot");
  }
  return {ids.begin(), ids.end()};
}

void PayDaily(Call& call, StartedLive& live, int versionId) {
  const DailyLives today = TodaysLives(call);
  const auto chapter =
      today.chapters.FindBy(&UserQuestDailyChapterModel::questDailyChapterId, live.chapterId);
  Require(chapter != nullptr, "no such daily live");
  live.musicId = chapter->musicId;
  live.difficult = StageOf(Master::questDailyStage, live)->difficult;
  Require(MusicDetailVersionMasterAccessor::GetOriginal(live.musicId)->id == versionId ||
              OwnsVersion(call.Me(), live.musicId, versionId),
          "the version is locked");
  Require(today.plays->count > 0, "no daily play is left", ResultCode::kNotEnough);
  // `today` is const, but its rows are reached through pointers, so both counts change in place.
  // With one play left the check above passes and this leaves 0, and a further start is refused.
  --today.plays->count;
  ++chapter->count;
}

// How many of the event's item the live costs: none, unless it is a special live.
int EventItemCost(Call& call, const StartedLive& live) {
  const auto event = Master::events.Find(live.eventId);
  Require(event && AppliDateTimeUtil::IsBetween(event->startAt, event->questEndAt, call.Now()),
          "the event is not on");
  Require(Master::eventBasicQuestChapter.IsExistsId(event->id, live.chapterId),
          "not a live of the event");
  return EventUtil::GetSpecialLiveRequireItemValue(event->id, live.chapterId);
}

void PayMainOrEvent(Call& call, StartedLive& live, const QuestStartPostData& body) {
  const auto stage = StageOf(Master::questMainStage, live);
  const auto chapter = Master::questMainChapter.Get(live.chapterId);
  live.musicId = chapter->musicId;
  live.difficult = stage->difficult;
  Require(OwnsVersion(call.Me(), live.musicId, body.version), "the version is locked");

  // A main live goes by its chapter's dates, an event live by the event's own. An event live that
  // costs no items falls through to the boost below, as a main one does.
  if (live.questType == QuestType::MAIN) {
    Require(AppliDateTimeUtil::IsBetween(chapter->startAt, chapter->endAt, call.Now()),
            "the chapter is not open");
  } else if (const int items = EventItemCost(call, live); items > 0) {
    // Its price is fixed, so it takes no boost.
    Take(call, RewardType::EVENTITEM, EventUtil::GetEventStaminaItemId(live.eventId), items,
         live.eventId);
    return TakeStamina(call, stage->stamina);
  }
  const auto boost = Master::questMainBoost.Find(body.boostId);
  Require(boost || body.boostId == 0, "no such boost");
  live.boostId = body.boostId;
  // No boost means one times the stage's stamina: a stage of 10 costs 10, or 30 with a
  // staminaTimes of 3.
  TakeStamina(call, stage->stamina * (boost ? boost->staminaTimes : 1));
}

}  // namespace

void StartLive(Call& call, QuestType questType, const QuestStartPostData& body) {
  StartedLive& live = call.Me().TableOf<StartedLive>().Single();
  live.questType = questType;
  live.eventId = questType == QuestType::EVENT ? body.eventId : 0;
  live.chapterId = body.chapterId;
  live.stageId = body.stageId;
  // A daily or special live sets no boost, so without this the row would keep that of the live
  // before.
  live.boostId = 0;
  live.cardIds = DeckCardIds(call.Me(), body.deckNo);
  if (questType == QuestType::DAILY) {
    PayDaily(call, live, body.version);
  } else {
    PayMainOrEvent(call, live, body);
  }

  UserQuestStatusModel& status = call.Me().TableOf<UserQuestStatusModel>().Single();
  status.questType = static_cast<int>(questType);
  status.questChapterId = live.chapterId;
  status.difficult = live.difficult;
  status.deckNo = body.deckNo;
  status.status = true;
}

}  // namespace ostrel::server
