// An event's rewards, lives and items. An event that is unknown or not "basic" has none of them.
#pragma once

#include <vector>

#include "data/master/event_tables.h"
#include "data/master/quest_records.h"

namespace ostrel::EventUtil {

struct NextPointReward {
  DtoPtr<BaseDtoEventRewardPoint> reward;  // Null when all have been reached.
  int needPoint = 0;
};

DtoVector<BaseDtoEventRewardPoint> GetAllDtoEventRewardPoint(int eventId);
DtoVector<BaseDtoEventRewardSpecial> GetAllDtoEventRewardSpecial(int eventId);

int GetCurrentEventPoint(int eventId);
NextPointReward GetNextDtoEventRewardPoint(int eventId);
// The player has the points and the card. Whether it was received already is not asked.
bool CanReceiveEventRewardSpecial(int eventId, int rewardSpecialId);

// The lives of all events that can be played now.
std::vector<EventLiveData> GetEventLiveDataList();
// The item that special lives cost, and how many one chapter takes; 0 when there is none.
int GetEventStaminaItemId(int eventId);
int GetSpecialLiveRequireItemValue(int eventId, int chapterId);

}  // namespace ostrel::EventUtil
