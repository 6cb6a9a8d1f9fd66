// The rank ladders that fans climb: the artist's and each member's.
#pragma once

#include <string>

#include "data/master/master_accessor.h"

namespace ostrel {

struct DTOGradeGroupRank : BaseDto {
  std::string name;
  int grade = 0;
  int gradeStep = 0;
  int gradeLevel = 0;
  int totalFan = 0;
  std::string rewards;
  float totalScoreUpPercent = 0;
  std::string releaseAt;
  OSTREL_DERIVED_FIELDS(DTOGradeGroupRank, BaseDto, name, grade, gradeStep, gradeLevel, totalFan,
                        rewards, totalScoreUpPercent, releaseAt)
};

struct DTOGradeMemberRank : BaseDto {
  std::string name;
  int grade = 0;
  int gradeStep = 0;
  int gradeLevel = 0;
  int memberFan = 0;
  std::string releaseAt;
  OSTREL_DERIVED_FIELDS(DTOGradeMemberRank, BaseDto, name, grade, gradeStep, gradeLevel, memberFan,
                        releaseAt)
};

// By member id.
struct DTOGradeMemberReward : BaseDto {
  int memberRankId = 0;
  std::string rewards;
  OSTREL_DERIVED_FIELDS(DTOGradeMemberReward, BaseDto, memberRankId, rewards)
};

namespace MasterDataAccessor {
inline constexpr BaseMasterDataAccessor<DTOGradeGroupRank> gradeGroupRank{"/grade/group/rank"};
inline constexpr BaseMasterDataAccessor<DTOGradeMemberRank> gradeMemberRank{"/grade/member/rank"};
inline constexpr BaseSeqMasterDataAccessor<DTOGradeMemberReward> gradeMemberReward{
    "/grade/member/reward/{0}"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
