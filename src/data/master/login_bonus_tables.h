// Login bonuses, with their days and greetings.
#pragma once

#include <string>

#include "data/master/master_accessor.h"

namespace ostrel {

struct DTOLoginBonus : BaseDto {
  std::string type;  // One of `AppliConst::LoginBonusType`.
  int priority = 0;
  std::string name;
  int isRepeatable = 0;
  std::string startAt;
  std::string endAt;
  int reasonId = 0;
  std::string theme;
  int rewardViewType = 0;
  int isParticle = 0;
  OSTREL_DERIVED_FIELDS(DTOLoginBonus, BaseDto, type, priority, name, isRepeatable, startAt, endAt,
                        reasonId, theme, rewardViewType, isParticle)
};

// By login bonus id.
struct DTOLoginBonusMessage : BaseDto {
  int memberId = 0;
  std::string img;
  std::string message;
  std::string voice;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTOLoginBonusMessage, BaseDto, memberId, img, message, voice, startAt,
                        endAt)
};

// By login bonus id. The id is the count of logins.
struct DTOLoginBonusReward : BaseDto {
  int day = 0;
  std::string rewards;
  std::string thumbnail;
  int isPickup = 0;
  int memberId = 0;
  OSTREL_DERIVED_FIELDS(DTOLoginBonusReward, BaseDto, day, rewards, thumbnail, isPickup, memberId)
};

namespace MasterDataAccessor {
inline constexpr BaseMasterDataAccessor<DTOLoginBonus> loginBonus{"/login/bonus"};
inline constexpr BaseSeqMasterDataAccessor<DTOLoginBonusMessage> loginBonusMessage{
    "/login/bonus/message/{0}"};
inline constexpr BaseSeqMasterDataAccessor<DTOLoginBonusReward> loginBonusReward{
    "/login/bonus/reward/{0}"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
