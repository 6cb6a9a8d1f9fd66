// Missions, their steps, the achievement ranks and the special pass.
#pragma once

#include <string>

#include "data/common/appli_date_time_util.h"
#include "data/master/master_accessor.h"

namespace ostrel {

// What a mission asks for, and where its button leads.
struct DTOChallengeContent : BaseDto {
  int categoryId = 0;
  std::string type;
  std::string description;  // Holds the placeholders of `AppliConst::Challenge`.
  std::string conditionConvertType;
  std::string transition;
  OSTREL_DERIVED_FIELDS(DTOChallengeContent, BaseDto, categoryId, type, description,
                        conditionConvertType, transition)
};

struct DTOChallengeContentCategory : BaseDto {
  std::string name;
  OSTREL_DERIVED_FIELDS(DTOChallengeContentCategory, BaseDto, name)
};

// A mission of any kind. Its steps are the rows of the kind's detail table.
struct BaseDtoChallenge : BaseDto {
  int challengeContentId = 0;
  std::string condition;  // Fills the content's text and is the parameter of its jump.
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(BaseDtoChallenge, BaseDto, challengeContentId, condition, startAt, endAt)
};

struct DTOChallengeDaily : BaseDtoChallenge {
  OSTREL_DERIVED_FIELDS(DTOChallengeDaily, BaseDtoChallenge)
};

struct DTOChallengeWeekly : BaseDtoChallenge {
  OSTREL_DERIVED_FIELDS(DTOChallengeWeekly, BaseDtoChallenge)
};

struct DTOChallengeGuide : BaseDtoChallenge {
  OSTREL_DERIVED_FIELDS(DTOChallengeGuide, BaseDtoChallenge)
};

struct DTOChallengeAchievement : BaseDtoChallenge {
  OSTREL_DERIVED_FIELDS(DTOChallengeAchievement, BaseDtoChallenge)
};

struct DTOChallengeBeginner : BaseDtoChallenge {
  int groupId = 0;
  OSTREL_DERIVED_FIELDS(DTOChallengeBeginner, BaseDtoChallenge, groupId)
};

struct DTOChallengeDailyDetail : BaseDto {
  int challengeDailyId = 0;
  int value = 0;
  int step = 0;
  std::string rewards;
  int challengePoint = 0;
  OSTREL_DERIVED_FIELDS(DTOChallengeDailyDetail, BaseDto, challengeDailyId, value, step, rewards,
                        challengePoint)
};

struct DTOChallengeWeeklyDetail : BaseDto {
  int challengeWeeklyId = 0;
  int value = 0;
  int step = 0;
  std::string rewards;
  int challengePoint = 0;
  OSTREL_DERIVED_FIELDS(DTOChallengeWeeklyDetail, BaseDto, challengeWeeklyId, value, step, rewards,
                        challengePoint)
};

struct DTOChallengeGuideDetail : BaseDto {
  int challengeGuideId = 0;
  int value = 0;
  int step = 0;
  int isMain = 0;  // The home page's banner shows this step.
  std::string rewards;
  OSTREL_DERIVED_FIELDS(DTOChallengeGuideDetail, BaseDto, challengeGuideId, value, step, isMain,
                        rewards)
};

struct DTOChallengeAchievementDetail : BaseDto {
  int challengeAchievementId = 0;
  int value = 0;
  int step = 0;
  std::string rewards;
  int category = 0;  // 1 collection, 2 live, 3 training.
  int exp = 0;
  OSTREL_DERIVED_FIELDS(DTOChallengeAchievementDetail, BaseDto, challengeAchievementId, value, step,
                        rewards, category, exp)
};

struct DTOChallengeBeginnerDetail : BaseDto {
  int challengeBeginnerId = 0;
  int value = 0;
  int step = 0;
  std::string rewards;
  OSTREL_DERIVED_FIELDS(DTOChallengeBeginnerDetail, BaseDto, challengeBeginnerId, value, step,
                        rewards)
};

struct DTOChallengeBeginnerGroup : BaseDto {
  std::string name;
  std::string rewards;  // For completing the whole group.
  OSTREL_DERIVED_FIELDS(DTOChallengeBeginnerGroup, BaseDto, name, rewards)
};

// In ascending order of `totalExp`.
struct DTOChallengeAchievementRank : BaseDto {
  int grade = 0;
  int totalExp = 0;
  float totalScoreUpPercent = 0;
  std::string startAt;
  OSTREL_DERIVED_FIELDS(DTOChallengeAchievementRank, BaseDto, grade, totalExp, totalScoreUpPercent,
                        startAt)
};

struct DTOChallengeSpecialSeason : BaseDto {
  std::string normalIcon;
  std::string premiumIcon;
  std::string message;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTOChallengeSpecialSeason, BaseDto, normalIcon, premiumIcon, message,
                        startAt, endAt)
};

// By season id.
struct DTOChallengeSpecialReward : BaseDto {
  int challengePoint = 0;
  std::string rewards;
  std::string premiumRewards;
  OSTREL_DERIVED_FIELDS(DTOChallengeSpecialReward, BaseDto, challengePoint, rewards, premiumRewards)
};

class ChallengeAchievementRankMasterAccessor
    : public BaseMasterDataAccessor<DTOChallengeAchievementRank> {
 public:
  using BaseMasterDataAccessor::BaseMasterDataAccessor;

  // The highest released rank that `exp` reaches, and at least the first.
  static DtoPtr<DTOChallengeAchievementRank> GetRank(
      int exp, DateTime now = AppliDateTimeUtil::GetServerDateTime());
};

class ChallengeSpecialSeasonMasterAccessor
    : public BaseMasterDataAccessor<DTOChallengeSpecialSeason> {
 public:
  using BaseMasterDataAccessor::BaseMasterDataAccessor;

  // Null between seasons.
  static DtoPtr<DTOChallengeSpecialSeason> GetCurrentSeason(
      DateTime now = AppliDateTimeUtil::GetServerDateTime());
};

namespace MasterDataAccessor {
inline constexpr BaseMasterDataAccessor<DTOChallengeContent> challengeContent{"/challenge/content"};
inline constexpr BaseMasterDataAccessor<DTOChallengeContentCategory> challengeContentCategory{
    "/challenge/content/category"};
inline constexpr BaseMasterDataAccessor<DTOChallengeDaily> challengeDaily{"/challenge/daily"};
inline constexpr BaseMasterDataAccessor<DTOChallengeWeekly> challengeWeekly{"/challenge/weekly"};
inline constexpr BaseMasterDataAccessor<DTOChallengeGuide> challengeGuide{"/challenge/guide"};
inline constexpr BaseMasterDataAccessor<DTOChallengeAchievement> challengeAchievement{
    "/challenge/achievement"};
inline constexpr BaseMasterDataAccessor<DTOChallengeBeginner> challengeBeginner{
    "/challenge/beginner"};
inline constexpr BaseMasterDataAccessor<DTOChallengeDailyDetail> challengeDailyDetail{
    "/challenge/daily/detail"};
inline constexpr BaseMasterDataAccessor<DTOChallengeWeeklyDetail> challengeWeeklyDetail{
    "/challenge/weekly/detail"};
inline constexpr BaseMasterDataAccessor<DTOChallengeGuideDetail> challengeGuideDetail{
    "/challenge/guide/detail"};
inline constexpr BaseMasterDataAccessor<DTOChallengeAchievementDetail> challengeAchievementDetail{
    "/challenge/achievement/detail"};
inline constexpr BaseMasterDataAccessor<DTOChallengeBeginnerDetail> challengeBeginnerDetail{
    "/challenge/beginner/detail"};
inline constexpr BaseMasterDataAccessor<DTOChallengeBeginnerGroup> challengeBeginnerGroup{
    "/challenge/beginner/group"};
inline constexpr ChallengeAchievementRankMasterAccessor challengeAchievementRank{
    "/challenge/achievement/rank"};
inline constexpr ChallengeSpecialSeasonMasterAccessor challengeSpecialSeason{
    "/challenge/special/season"};
inline constexpr BaseSeqMasterDataAccessor<DTOChallengeSpecialReward> challengeSpecialReward{
    "/challenge/special/reward/{0}"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
