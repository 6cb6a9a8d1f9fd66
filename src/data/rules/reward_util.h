// Names and counts any reward by its type and master id. A missing row gives an empty name and 0.
//
// No kind of reward needs `eventId` or `relationId` so far; they complete a reward's address.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "data/common/reward_type.h"

namespace ostrel::AppliEnum {
enum class ExtraRewardType;
}  // namespace ostrel::AppliEnum

namespace ostrel::RewardUtil {

// Only currency, cards, items and recovery items have names of their own here; any other reward is
// named by its category.
std::string GetRewardName(RewardType rewardType, int masterId, int eventId = 0, int relationId = 0);
std::string GetRewardCategoryName(RewardType rewardType, int masterId = 0, int eventId = 0,
                                  int relationId = 0);
std::pair<std::string, std::string> GetItemNameAndDescription(RewardType rewardType, int masterId);
std::string GetExtraRewardName(AppliEnum::ExtraRewardType extraRewardType);

// How many the player holds, and may hold. Recovery items, fans and event items count 0.
int GetPossessionNumber(RewardType rewardType, int masterId, int eventId = 0, int relationId = 0);
int GetPossessionMaxNumber(RewardType rewardType, int masterId, int eventId = 0,
                           int relationId = 0);

struct ConvertedReward {
  int type = 0;
  int masterId = 0;
  int count = 0;
  int eventId = 0;
  int relationId = 0;

  bool operator==(const ConvertedReward&) const = default;
};

// Reads one entry of a reward string strictly: all zeros for fewer than three parts, and
// ParseFailedException for a part that is no integer.
ConvertedReward ConvertReward(std::string_view reward);

}  // namespace ostrel::RewardUtil
