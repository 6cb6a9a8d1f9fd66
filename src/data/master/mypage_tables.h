// The home page: its banners, backgrounds and costumes, and what members say there.
#pragma once

#include <string>

#include "data/master/master_accessor.h"

namespace ostrel {

struct DTOMypageBanner : BaseDto {
  std::string image;
  int sort = 0;
  std::string transition;
  std::string startAt;
  std::string endAt;
  // The macro learns of the struct's own fields only from this list, so a new member must be named
  // here as well as declared.
  OSTREL_DERIVED_FIELDS(DTOMypageBanner, BaseDto, image, sort, transition, startAt, endAt)
};

struct DTOMypageBg : BaseDto {
  std::string name;
  std::string image;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTOMypageBg, BaseDto, name, image, startAt, endAt)
};

// By member id.
struct DTOMypageCostume : BaseDto {
  std::string name;
  int storyMemberCostumeId = 0;
  std::string releaseConditions;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTOMypageCostume, BaseDto, name, storyMemberCostumeId, releaseConditions,
                        startAt, endAt)
};

// The id is an `AppliEnum::MypageConciergeType`.
struct DTOConciergeMypageType : BaseDto {
  std::string name;
  int priority = 0;
  OSTREL_DERIVED_FIELDS(DTOConciergeMypageType, BaseDto, name, priority)
};

// A group of lines and when they apply.
struct DTOConciergeMypageTerm : BaseDto {
  // A term ties the concierge tables together: a member's line names its term by `termId`, and the
  // term names its type here and its time window in `timeId`. Changing the id of a term therefore
  // cuts off the lines that point to it.
  int typeId = 0;
  int timeId = 0;  // 0 for the whole day.
  std::string startAt;
  std::string endAt;
  std::string description;
  OSTREL_DERIVED_FIELDS(DTOConciergeMypageTerm, BaseDto, typeId, timeId, startAt, endAt,
                        description)
};

// Only the time of day counts; a window may run over midnight.
struct DTOConciergeMypageTime : BaseDto {
  // A window from 22:00 to 05:00 starts later than it ends, so a plain "start <= now and now <
  // end" would match no time at all. When the start is the later one, the test has to be "now >=
  // start or now < end".
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTOConciergeMypageTime, BaseDto, startAt, endAt)
};

// By member id.
struct DTOConciergeMypageMember : BaseDto {
  // Several lines may share one term; the dates and hours are kept there and not repeated in each
  // line.
  int termId = 0;
  std::string face;
  std::string message;
  std::string voice;
  OSTREL_DERIVED_FIELDS(DTOConciergeMypageMember, BaseDto, termId, face, message, voice)
};

struct DTOHomeTriggerReward : BaseDto {
  int reasonId = 0;
  std::string rewards;
  int isPresent = 0;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTOHomeTriggerReward, BaseDto, reasonId, rewards, isPresent, startAt, endAt)
};

namespace MasterDataAccessor {
inline constexpr BaseMasterDataAccessor<DTOMypageBanner> mypageBanner{"/mypage/banner"};
inline constexpr BaseMasterDataAccessor<DTOMypageBg> mypageBg{"/mypage/bg"};
// The member id takes the place of "{0}": member 3 has the table `/mypage/costume/3`. A costume is
// therefore looked up with its member's id, unlike the banners and backgrounds, which have one
// table for all.
inline constexpr BaseSeqMasterDataAccessor<DTOMypageCostume> mypageCostume{"/mypage/costume/{0}"};
inline constexpr BaseMasterDataAccessor<DTOConciergeMypageType> conciergeMypageType{
    "/concierge/mypage/type"};
inline constexpr BaseMasterDataAccessor<DTOConciergeMypageTerm> conciergeMypageTerm{
    "/concierge/mypage/term"};
inline constexpr BaseMasterDataAccessor<DTOConciergeMypageTime> conciergeMypageTime{
    "/concierge/mypage/time"};
inline constexpr BaseSeqMasterDataAccessor<DTOConciergeMypageMember> conciergeMypageMember{
    "/concierge/mypage/member/{0}"};
inline constexpr BaseMasterDataAccessor<DTOHomeTriggerReward> homeTriggerReward{
    "/home/trigger/reward"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
