// Progress in missions.
#pragma once

#include <string>

#include "data/api/models/base_model.h"

namespace ostrel {

// Records how far the player has come in each kind of mission. The daily, weekly, guide,
// achievement and beginner rows share one shape and differ only in the name of their id field.
// They are nevertheless unrelated types, so code that handles them alike needs a template or one
// branch per type, and a change to the common fields has to be made in each of them. The remaining
// rows keep other figures: a completed group, the points of a season and three experience totals.
struct UserChallengeAchieveDailyModel : BaseModel {
  int challengeDailyId = 0;
  int currentStep = 0;
  // Kept apart from currentStep, so the two can differ: with currentStep 3 and receivedStep 1, the
  // row is two steps further on than what was received. Nothing here keeps one from passing the
  // other.
  int receivedStep = 0;
  int value = 0;
  std::string updatedCurrentStepAt;
  OSTREL_DERIVED_FIELDS(UserChallengeAchieveDailyModel, BaseModel, challengeDailyId, currentStep,
                        receivedStep, value, updatedCurrentStepAt)
};

struct UserChallengeAchieveWeeklyModel : BaseModel {
  int challengeWeeklyId = 0;
  int currentStep = 0;
  int receivedStep = 0;
  int value = 0;
  std::string updatedCurrentStepAt;
  OSTREL_DERIVED_FIELDS(UserChallengeAchieveWeeklyModel, BaseModel, challengeWeeklyId, currentStep,
                        receivedStep, value, updatedCurrentStepAt)
};

struct UserChallengeAchieveGuideModel : BaseModel {
  int challengeGuideId = 0;
  int currentStep = 0;
  int receivedStep = 0;
  int value = 0;
  std::string updatedCurrentStepAt;
  OSTREL_DERIVED_FIELDS(UserChallengeAchieveGuideModel, BaseModel, challengeGuideId, currentStep,
                        receivedStep, value, updatedCurrentStepAt)
};

struct UserChallengeAchieveAchievementModel : BaseModel {
  int challengeAchievementId = 0;
  int currentStep = 0;
  int receivedStep = 0;
  int value = 0;
  std::string updatedCurrentStepAt;
  OSTREL_DERIVED_FIELDS(UserChallengeAchieveAchievementModel, BaseModel, challengeAchievementId,
                        currentStep, receivedStep, value, updatedCurrentStepAt)
};

struct UserChallengeAchieveBeginnerModel : BaseModel {
  int challengeBeginnerId = 0;
  int currentStep = 0;
  int receivedStep = 0;
  int value = 0;
  std::string updatedCurrentStepAt;
  OSTREL_DERIVED_FIELDS(UserChallengeAchieveBeginnerModel, BaseModel, challengeBeginnerId,
                        currentStep, receivedStep, value, updatedCurrentStepAt)
};

struct UserChallengeAchieveBeginnerCompleteModel : BaseModel {
  int groupId = 0;
  // Starts empty, so a row that was only default-constructed carries no time of receipt.
  std::string receivedAt;
  OSTREL_DERIVED_FIELDS(UserChallengeAchieveBeginnerCompleteModel, BaseModel, groupId, receivedAt)
};

struct UserChallengeAchieveSpecialModel : BaseModel {
  int seasonId = 0;
  int point = 0;
  // The text "3|5|12" stands for three ids. An empty text stands for none, so a split that yields
  // one empty piece must not be read as an id.
  std::string receivedIds;         // Joined by "|".
  std::string premiumReceivedIds;  // Joined by "|".
  bool isPremiumUser = false;
  OSTREL_DERIVED_FIELDS(UserChallengeAchieveSpecialModel, BaseModel, seasonId, point, receivedIds,
                        premiumReceivedIds, isPremiumUser)
};

// Has no mission id, unlike UserChallengeAchieveAchievementModel, whose name is easily confused
// with it. It holds totals, not the progress of one mission.
struct UserChallengeAchievementModel : BaseModel {
  int collectionExp = 0;
  int liveExp = 0;
  int trainingExp = 0;
  OSTREL_DERIVED_FIELDS(UserChallengeAchievementModel, BaseModel, collectionExp, liveExp,
                        trainingExp)
};

}  // namespace ostrel
