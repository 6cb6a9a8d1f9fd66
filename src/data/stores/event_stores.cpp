/*
 * Keeps the player's event rows. Rankings have a map of their own with one row per event, so a
 * later answer for an event replaces the earlier one, while the other stores build on the merge
 * and lookups of their base.
 */
#include "data/stores/event_stores.h"

#include <algorithm>

#include "data/stores/server_obverver.h"

namespace ostrel {

void RankingMyself::Update(const Rows<RankingMyselfModel>& list, bool isClear) {
  if (isClear) _rankingMyselfMap.clear();
  for (const auto& row : list) _rankingMyselfMap[row->eventId] = row;
}

Row<RankingMyselfModel> RankingMyself::GetByEventId(int eventId) const {
  const auto found = _rankingMyselfMap.find(eventId);
  return found == _rankingMyselfMap.end() ? nullptr : found->second;
}

void EventBasicUserStatus::Update(const Rows<EventBasicUserStatusModel>& list, bool clear) {
  // Stored before the signal, so that an observer that reads the store finds the new rows.
  BaseEventLocalData::Update(list, clear);
  ServerObverver::EventBasicUserStatus::UpdateSubject.Emit(list);
}

std::vector<int> EventBasicUserStatus::GetReceivedSpecialRewardIdList(int eventId) const {
  // Only the event's first row is read; an event without rows has no received rewards.
  const auto rows = All(eventId);
  return rows.empty() ? std::vector<int>() : rows.front()->receiveSpecialRewardIds;
}

bool EventBasicUserStatus::IsSpecialRewardReceived(int eventId, int rewardSpecialId) const {
  return std::ranges::count(GetReceivedSpecialRewardIdList(eventId), rewardSpecialId) > 0;
}

int UserBasicEventItem::GetNumberByItemId(int eventId, int itemId) {
  const auto item = GetByMasterId(eventId, itemId);
  return item ? item->number : 0;
}

}  // namespace ostrel
