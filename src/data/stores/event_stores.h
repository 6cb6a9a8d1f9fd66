// The stores of the player's rank, status, stories and items in each event.
#pragma once

#include <map>
#include <vector>

#include "data/api/models/event_models.h"
#include "data/stores/base_event_local_data.h"
#include "data/stores/server_data.h"

namespace ostrel {

class RankingMyself {
 public:
  void Update(const Rows<RankingMyselfModel>& list, bool isClear);
  // Null until a ranking request of that event was answered.
  Row<RankingMyselfModel> GetByEventId(int eventId) const;

 private:
  std::map<int, Row<RankingMyselfModel>> _rankingMyselfMap;
};

class EventBasicUserStatus : public BaseEventLocalData<EventBasicUserStatusModel> {
 public:
  void Update(const Rows<EventBasicUserStatusModel>& list, bool clear) override;
  std::vector<int> GetReceivedSpecialRewardIdList(int eventId) const;
  bool IsSpecialRewardReceived(int eventId, int rewardSpecialId) const;
};

class EventBasicUserStory : public BaseEventLocalData<EventBasicUserStoryModel> {};

class UserBasicEventItem : public BaseEventLocalData<EventItemModel, &EventItemModel::itemId> {
 public:
  int GetNumberByItemId(int eventId, int itemId);
};

}  // namespace ostrel
