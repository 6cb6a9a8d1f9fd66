// The record of one mission as the player sees it, joined from its tables and the player's
// progress.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/common/challenge_type.h"
#include "data/rules/data_convert_util.h"

namespace ostrel {

struct DTOChallengeAchievement;
struct DTOChallengeBeginner;
struct DTOChallengeContent;
struct DTOChallengeDaily;
struct DTOChallengeGuide;
struct DTOChallengeWeekly;

namespace ChallengeDataUtil {

// Shows the next step to earn or, once all are received, the last. It is never updated: build it
// anew after an answer. The constructors throw MasterDataError when the step or the content is
// missing from the tables.
struct ChallengeData {
  explicit ChallengeData(const DTOChallengeDaily& mission);
  explicit ChallengeData(const DTOChallengeWeekly& mission);
  explicit ChallengeData(const DTOChallengeGuide& mission);
  explicit ChallengeData(const DTOChallengeAchievement& mission);
  explicit ChallengeData(const DTOChallengeBeginner& mission);

  bool CanReceive() const { return currentValue >= value && !isCompleted; }

  ChallengeType type;
  int id = 0;
  int challengeContentId = 0;
  std::string condition;
  std::string startAt;
  std::string endAt;
  int groupId = 0;  // Beginner missions only.

  int currentValue = 0;
  int currentStep = 0;
  int receivedStep = 0;

  // The step in force.
  int detailId = 0;
  int value = 0;
  DataConvertUtil::Rewards rewards;
  int challengePoint = 0;  // Daily and weekly missions only.
  int exp = 0;             // Achievements only, like the category.
  ChallengeAchievementCategory category = ChallengeAchievementCategory::NONE;

  std::string description;
  std::string transition;
  bool isCompleted = false;  // Every step's reward has been received.
};

// A condition that names nothing in its table is shown as it is.
std::string GetDescription(const DTOChallengeContent& content, std::string_view condition,
                           int value);

// What the mission's try button passes to the screen that `transition` names.
std::vector<std::string> GetTransitionParameters(const ChallengeData& mission);

// These are empty for a value without a name.
std::string ChallengeTypeToApiString(ChallengeType type);
std::string ChallengeTypeToLabelString(ChallengeType type);
std::string ToLabelString(ChallengeAchievementCategory category);

}  // namespace ChallengeDataUtil
}  // namespace ostrel
