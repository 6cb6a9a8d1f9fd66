// The stores of the player's progress in missions.
#pragma once

#include <memory>
#include <vector>

#include "data/api/models/challenge_models.h"
#include "data/common/challenge_type.h"
#include "data/stores/base_local_data.h"
#include "data/stores/server_data.h"

namespace ostrel {

struct DTOChallengeAchievementRank;

// Mission stores stay silent about an answer that has no rows for them.
template <class Model, int Model::* kMasterId = nullptr>
class ChallengeLocalData : public BaseLocalData<Model, kMasterId> {
 public:
  void Update(const Rows<Model>& list, bool clear) override {
    BaseLocalData<Model, kMasterId>::Update(list, clear);
    if (!list.empty()) ServerObverver::Updates<Model>::UpdateSubject.Emit(list);
  }
};

class UserChallengeAchieveDaily
    : public ChallengeLocalData<UserChallengeAchieveDailyModel,
                                &UserChallengeAchieveDailyModel::challengeDailyId> {};

class UserChallengeAchieveWeekly
    : public ChallengeLocalData<UserChallengeAchieveWeeklyModel,
                                &UserChallengeAchieveWeeklyModel::challengeWeeklyId> {};

class UserChallengeAchieveGuide
    : public ChallengeLocalData<UserChallengeAchieveGuideModel,
                                &UserChallengeAchieveGuideModel::challengeGuideId> {};

class UserChallengeAchieveAchievement
    : public ChallengeLocalData<UserChallengeAchieveAchievementModel,
                                &UserChallengeAchieveAchievementModel::challengeAchievementId> {};

class UserChallengeAchieveBeginner
    : public ChallengeLocalData<UserChallengeAchieveBeginnerModel,
                                &UserChallengeAchieveBeginnerModel::challengeBeginnerId> {};

// The special pass, one row per season.
class UserChallengeAchieveSpecial : public ChallengeLocalData<UserChallengeAchieveSpecialModel> {
 public:
  Row<UserChallengeAchieveSpecialModel> GetBySeasonId(int seasonId);
  int GetPoint(int seasonId);
  std::vector<int> GetReceivedIdsNormal(int seasonId);
  std::vector<int> GetReceivedIdsPremium(int seasonId);
  bool IsPremiumUser(int seasonId);
};

// The experience that achievements have earned.
class UserChallengeAchievement : public ChallengeLocalData<UserChallengeAchievementModel> {
 public:
  int GetExp(ChallengeDataUtil::ChallengeAchievementCategory category);
  std::shared_ptr<const DTOChallengeAchievementRank> GetCurrentRank(
      ChallengeDataUtil::ChallengeAchievementCategory category);
};

// The beginner panels whose completion reward was received.
class UserChallengeBeginnerComplete
    : public BaseLocalData<UserChallengeAchieveBeginnerCompleteModel,
                           &UserChallengeAchieveBeginnerCompleteModel::groupId> {
 public:
  bool IsGroupCompleted(int groupId) { return GetByMasterId(groupId) != nullptr; }
  // Every mission of the panel is done, and the panel's own reward still waits.
  bool CanGroupCompleteNow(int groupId);
};

}  // namespace ostrel
