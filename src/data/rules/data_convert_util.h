// Reads reward strings. "4-1001-3|1-1-500" is three of item 1001 and 500 of currency 1; an event id
// and a relation id may follow the count. No text is an error: blank entries vanish, and a missing
// or unreadable field is 0.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/api/models/reward_models.h"
#include "data/common/reward_type.h"

namespace ostrel::DataConvertUtil {

inline constexpr char LIST_SPLIT = '|';
inline constexpr char DATA_SPLIT = '-';

struct RewardData {
  RewardType rewardType{};
  int masterId = 0;
  int number = 0;
  int eventId = 0;
  int relationId = 0;
  std::string name;
  std::string description;

  bool operator==(const RewardData&) const = default;
  // Neither of these passes the event id on; read the field for that.
  RewardModel ToRewardModel() const;
  int GetEventId() const { return 0; }
};

// An entry of a draw, whose weight stands after the count. It never gets a name.
struct LotRewardData : RewardData {
  int odds = 0;

  bool operator==(const LotRewardData&) const = default;
  RewardModel ToLotRewardModel() const { return ToRewardModel(); }
};

struct Rewards {
  std::vector<RewardData> rewardList;
};

struct LotRewards {
  std::vector<LotRewardData> lotRewardList;
};

Rewards RewardList(std::string_view text, bool isAddRewardInfo = false);
// With its name and description.
std::optional<RewardData> FirstRewardData(std::string_view text);
void SetRewardInfo(RewardData& reward);

// Entries are joined by "|" or, in a text without one, by "&".
LotRewards LotRewardList(std::string_view text);
std::optional<LotRewardData> FirstLotRewardData(std::string_view text);

// One entry for each type and master id, with only the summed count. Entries of a type come
// together, and otherwise in the order of their first occurrence.
std::vector<RewardData> GetDistinctRewards(std::span<const RewardData> rewards);
std::vector<LotRewardData> GetDistinctLotReward(std::span<const LotRewardData> rewards);

// Unlike a reward's fields, parts that are no integers are skipped.
std::vector<int> ToIntList(std::string_view text, char separator);
std::vector<int> GetMemberIds(std::string_view text);

}  // namespace ostrel::DataConvertUtil
