/*
 * Splits reward texts into entries and entries into numbered fields, and merges equal rewards.
 * Plain and weighted rewards share the same field reader and the same merging template, and differ
 * in the number and order of their fields. Names and descriptions are looked up in a separate
 * step, which needs the type and master id to be set already, so parsing alone leaves them empty.
 */
#include "data/rules/data_convert_util.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "data/rules/reward_util.h"
#include "engine/text/strings.h"

namespace ostrel::DataConvertUtil {
namespace {

constexpr char kLotListSplit = '&';

std::vector<std::string> SplitAt(std::string_view text, char separator) {
  return Split(text, {&separator, 1});
}

// Takes the first kCount fields and ignores further ones. With kCount 5, "4-1001-3" gives 4, 1001,
// 3, 0, 0. The separator is also the minus sign, so a field cannot be negative.
template <std::size_t kCount>
std::array<int, kCount> ReadFields(std::string_view entry) {
  const std::vector<std::string> parts = SplitAt(entry, DATA_SPLIT);
  std::array<int, kCount> fields{};
  for (std::size_t i = 0; i < std::min(kCount, parts.size()); ++i)
    fields[i] = ParseInt(parts[i]).value_or(0);
  return fields;
}

// Finds the first sum of the entry's type, then walks on through that type's group until the
// master id matches or the group ends. The counts 4-1001-3, 1-1-500, 4-1002-1, 4-1001-2 become
// 4-1001-5, 4-1002-1, 1-1-500.
template <class Entry>
std::vector<Entry> Distinct(std::span<const Entry> entries) {
  std::vector<Entry> sums;
  for (const Entry& entry : entries) {
    const auto hasType = [&](const Entry& sum) { return sum.rewardType == entry.rewardType; };
    auto sum = std::ranges::find_if(sums, hasType);
    while (sum != sums.end() && hasType(*sum) && sum->masterId != entry.masterId) ++sum;
    if (sum == sums.end() || !hasType(*sum)) {
      // Inserting at the end of the group keeps each type together, which the walk above depends
      // on. The insertion invalidates the old iterator, so the returned one replaces it.
      sum = sums.emplace(sum);
      sum->rewardType = entry.rewardType;
      sum->masterId = entry.masterId;
    }
    sum->number += entry.number;
  }
  return sums;
}

}  // namespace

RewardModel RewardData::ToRewardModel() const {
  RewardModel model;
  model.type = static_cast<int>(rewardType);
  model.masterId = masterId;
  model.number = number;
  model.relationId = relationId;
  return model;
}

Rewards RewardList(std::string_view text, bool isAddRewardInfo) {
  Rewards rewards;
  for (const std::string& entry : SplitAt(text, LIST_SPLIT)) {
    // Without this, a trailing separator could add a reward whose fields are all 0.
    if (IsBlank(entry)) continue;
    const auto [type, masterId, number, eventId, relationId] = ReadFields<5>(entry);
    rewards.rewardList.push_back({RewardType{type}, masterId, number, eventId, relationId});
    if (isAddRewardInfo) SetRewardInfo(rewards.rewardList.back());
  }
  return rewards;
}

std::optional<RewardData> FirstRewardData(std::string_view text) {
  // Parsed without names, so that only the first reward costs a lookup.
  Rewards rewards = RewardList(text);
  if (rewards.rewardList.empty()) return std::nullopt;
  SetRewardInfo(rewards.rewardList.front());
  return rewards.rewardList.front();
}

void SetRewardInfo(RewardData& reward) {
  std::tie(reward.name, reward.description) =
      RewardUtil::GetItemNameAndDescription(reward.rewardType, reward.masterId);
}

LotRewards LotRewardList(std::string_view text) {
  // One "|" anywhere decides for the whole text, and "&" then separates nothing. A single entry
  // reads the same either way.
  const char separator = text.find(LIST_SPLIT) != text.npos ? LIST_SPLIT : kLotListSplit;
  LotRewards rewards;
  for (const std::string& entry : SplitAt(text, separator)) {
    if (IsBlank(entry)) continue;
    // The weight comes fourth and moves the event id and relation id one place back compared with
    // a plain reward.
    const auto [type, masterId, number, odds, eventId, relationId] = ReadFields<6>(entry);
    rewards.lotRewardList.push_back(
        {{RewardType{type}, masterId, number, eventId, relationId}, odds});
  }
  return rewards;
}

std::optional<LotRewardData> FirstLotRewardData(std::string_view text) {
  const LotRewards rewards = LotRewardList(text);
  if (rewards.lotRewardList.empty()) return std::nullopt;
  return rewards.lotRewardList.front();
}

std::vector<RewardData> GetDistinctRewards(std::span<const RewardData> rewards) {
  return Distinct(rewards);
}

std::vector<LotRewardData> GetDistinctLotReward(std::span<const LotRewardData> rewards) {
  return Distinct(rewards);
}

// The result can be shorter than the list of parts, so its indexes need not match their places:
// "3|x|5" split at "|" gives 3 and 5.
std::vector<int> ToIntList(std::string_view text, char separator) {
  std::vector<int> numbers;
  for (const std::string& part : SplitAt(text, separator)) {
    if (const auto number = ParseInt(part)) numbers.push_back(*number);
  }
  return numbers;
}

std::vector<int> GetMemberIds(std::string_view text) {
  return ToIntList(text, LIST_SPLIT);
}

}  // namespace ostrel::DataConvertUtil
