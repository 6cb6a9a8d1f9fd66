// Reads the `releaseConditions` of master rows.
//
// A text is groups joined by "&", all of which must be clear. A group is alternatives joined by
// "|", one of which is enough. An alternative is numbers joined by "-", led by its type:
//   1-rewardType-masterId-count   spend items       2-1-storyId     read a story
//   3-memberId-rankId             a member's rank   5-cardId        own a card
//   4-memberId-fans               a member's fans, or with member 0 the artist's
// A missing or unreadable number is 0; an alternative of an unknown type is never clear.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/common/reward_type.h"

namespace ostrel::AppliEnum {
enum class ReleaseConditionType;
}  // namespace ostrel::AppliEnum

namespace ostrel::ReleaseConditionsUtil {

// One alternative. The jump and the gauge are filled only while it is not clear.
struct ReleaseConditionSubData {
  AppliEnum::ReleaseConditionType releaseConditionType{};
  bool isClear = false;
  std::string releaseCondition;
  std::string transitionStringData;
  int gaugeMin = 0;
  int gaugeMax = 0;
  int gaugeCurrent = 0;
};

// One group.
struct ReleaseConditionData {
  bool isClear = false;
  std::string description;
  std::vector<ReleaseConditionSubData> releaseConditionSubDatas;
};

struct GaugeData {
  int min = 0;
  int max = 0;
  int current = 0;
};

struct ItemInfo {
  RewardType rewardType{};
  int masterId = 0;
  int count = 0;
};

// These take a whole text.
std::vector<ReleaseConditionData> GetReleaseConditionDataList(std::string_view releaseConditions);
bool IsContainReleaseCondition(std::string_view releaseConditions,
                               AppliEnum::ReleaseConditionType type);
// The artist's fans that the text asks for, or 0.
int GetArtistFunNumber(std::string_view releaseConditions);
// Whether spending items is all that is left to do. Here every alternative counts.
bool IsReleaseEnableByConsumingItems(std::string_view releaseConditions);
// Looks for the id's digits anywhere in the text, which is why card ids have one width.
bool IsCardReleaseCondition(int cardId, std::string_view releaseConditions);

// These take one alternative.
AppliEnum::ReleaseConditionType GetReleaseConditionType(std::string_view data);
std::string GetDescription(std::string_view data);
// Never for items: that condition is met by spending them.
bool IsClear(std::string_view data);
GaugeData GetGaugeData(std::string_view data);
// The screen jump to where the condition can be met.
std::string GetTransitionString(std::string_view data);
ItemInfo GetItemInfo(std::string_view data);

}  // namespace ostrel::ReleaseConditionsUtil

// The features that open when a story has been read.
namespace ostrel::ReleaseContentUtil {

bool IsGuildReleased();
bool IsTalkReleased();

}  // namespace ostrel::ReleaseContentUtil
