/*
 * Answers questions about an event's rewards, chapters and stamina item from the master tables and
 * the player's own records. The table reads go through RowsOfEvent, which yields rows for events
 * of the basic type and an empty list for others, so callers just loop and fall through to their
 * empty answer. The player's points come from the ranking record and drive both reward checks.
 */
#include "data/rules/event_util.h"

#include "data/master/quest_tables.h"
#include "data/stores/card_stores.h"
#include "data/stores/event_stores.h"

namespace ostrel::EventUtil {
namespace {

constexpr std::string_view kBasicEventType = "basic";
constexpr std::string_view kNormalChapterType = "normal";
constexpr std::string_view kStaminaItemType = "EventStamina";

// Building the result from a range converts row by row, which lets rows of a basic-event table be
// returned as rows of a base type.
template <class Result, class Dto>
DtoVector<Result> RowsOfEvent(const BaseSeqMasterDataAccessor<Dto>& table, int eventId) {
  const auto event = MasterDataAccessor::events.Find(eventId);
  if (!event || event->type != kBasicEventType) return {};
  const auto rows = table.All(eventId);
  return {rows.begin(), rows.end()};
}

DtoVector<DTOEventBasicQuestChapter> Chapters(int eventId) {
  return RowsOfEvent<DTOEventBasicQuestChapter>(MasterDataAccessor::eventBasicQuestChapter,
                                                eventId);
}

}  // namespace

DtoVector<BaseDtoEventRewardPoint> GetAllDtoEventRewardPoint(int eventId) {
  return RowsOfEvent<BaseDtoEventRewardPoint>(MasterDataAccessor::eventBasicRewardPoint, eventId);
}

DtoVector<BaseDtoEventRewardSpecial> GetAllDtoEventRewardSpecial(int eventId) {
  return RowsOfEvent<BaseDtoEventRewardSpecial>(MasterDataAccessor::eventBasicRewardSpecial,
                                                eventId);
}

// A player without a ranking record for the event counts as having 0 points.
int GetCurrentEventPoint(int eventId) {
  const auto ranking = ServerData::rankingMyself->GetByEventId(eventId);
  return ranking ? ranking->point : 0;
}

// Relies on the rows coming in ascending order of points. A row with `loop` above 0 repeats, and
// its eventPoint is the interval, not a threshold. With thresholds 100 and 200, then a loop of 50,
// a player at 330 is (330 - 200) % 50 = 30 into the round and has 20 to go.
NextPointReward GetNextDtoEventRewardPoint(int eventId) {
  int current = GetCurrentEventPoint(eventId);
  int previous = 0;
  for (const auto& reward : GetAllDtoEventRewardPoint(eventId)) {
    if (current < reward->eventPoint || reward->loop > 0) {
      if (reward->loop != 0) {
        // Keeps the remainder below from dividing by zero. Skipping the row leaves `previous` at
        // the last threshold passed.
        if (reward->eventPoint <= 0) continue;
        current = (current - previous) % reward->eventPoint;
      }
      return {reward, reward->eventPoint - current};
    }
    previous = reward->eventPoint;
  }
  // Reached when every threshold is passed and no usable loop follows, or when the event has no
  // rows.
  return {};
}

// Needs both the points and the reward's card in the player's possession. It does not tell whether
// the reward was already received, and an id outside this event gives false.
bool CanReceiveEventRewardSpecial(int eventId, int rewardSpecialId) {
  for (const auto& reward : GetAllDtoEventRewardSpecial(eventId)) {
    if (reward->id != rewardSpecialId) continue;
    return GetCurrentEventPoint(eventId) >= reward->point &&
           ServerData::userCard->GetByMasterId(reward->cardId);
  }
  return false;
}

std::vector<EventLiveData> GetEventLiveDataList() {
  using AppliEnum::EventLiveType;
  std::vector<EventLiveData> lives;
  for (const auto& event : EventsMasterAccessor::GetPlayableEventList()) {
    // Adds one entry per chapter, so an event with three chapters appears three times.
    for (const auto& chapter : Chapters(event->id)) {
      const bool isNormal = chapter->type == kNormalChapterType;
      // The song is found under the chapter's own id in the main chapter table, so the two tables
      // must share their ids. Chapter types other than normal count as special.
      lives.push_back({.eventId = event->id,
                       .musicId = MasterDataAccessor::questMainChapter.Get(chapter->id)->musicId,
                       .eventLiveType = isNormal ? EventLiveType::NORMAL : EventLiveType::SPECIAL});
    }
  }
  return lives;
}

// The first matching item wins, and 0 means that the event has none.
int GetEventStaminaItemId(int eventId) {
  for (const auto& item :
       RowsOfEvent<DTOEventBasicItem>(MasterDataAccessor::eventBasicItem, eventId)) {
    if (item->type == kStaminaItemType) return item->id;
  }
  return 0;
}

// 0 stands both for a chapter that is not in this event and for one that costs no stamina.
int GetSpecialLiveRequireItemValue(int eventId, int chapterId) {
  for (const auto& chapter : Chapters(eventId)) {
    if (chapter->id == chapterId) return chapter->eventStamina;
  }
  return 0;
}

}  // namespace ostrel::EventUtil
