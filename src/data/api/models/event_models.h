// The player's state in events, and event rankings.
#pragma once

#include <string>
#include <vector>

#include "data/api/models/base_model.h"
#include "data/api/models/user_models.h"

namespace ostrel {

// Carries what the player has, has done and has reached in an event. The rows extend
// BaseEventModel, not BaseModel directly, and their macro lists must name that same base. Ranking
// rows come in three forms that share ranking and point: the player's own place, a place with its
// user, and a border with its reward.
struct EventItemModel : BaseEventModel {
  int itemId = 0;
  int number = 0;
  OSTREL_DERIVED_FIELDS(EventItemModel, BaseEventModel, itemId, number)
};

struct EventBasicUserStatusModel : BaseEventModel {
  int status = 0;
  std::vector<int> receiveSpecialRewardIds;
  OSTREL_DERIVED_FIELDS(EventBasicUserStatusModel, BaseEventModel, status, receiveSpecialRewardIds)
};

struct EventBasicUserStoryModel : BaseEventModel {
  std::string readStoryIds;
  std::string releasedStoryIds;
  OSTREL_DERIVED_FIELDS(EventBasicUserStoryModel, BaseEventModel, readStoryIds, releasedStoryIds)
};

struct RankingMyselfModel : BaseEventModel {
  int ranking = 0;
  int point = 0;
  OSTREL_DERIVED_FIELDS(RankingMyselfModel, BaseEventModel, ranking, point)
};

struct EventBasicRankingUserModel : BaseEventModel {
  int ranking = 0;
  int point = 0;
  // Held by value, so the full UserModel must be defined before this struct. It can't be null:
  // with no user filled in, it is a UserModel with its default values.
  UserModel user;
  OSTREL_DERIVED_FIELDS(EventBasicRankingUserModel, BaseEventModel, ranking, point, user)
};

struct EventBasicRankingBorderModel : BaseEventModel {
  int ranking = 0;
  int point = 0;
  int rewardRankingId = 0;
  OSTREL_DERIVED_FIELDS(EventBasicRankingBorderModel, BaseEventModel, ranking, point,
                        rewardRankingId)
};

}  // namespace ostrel
