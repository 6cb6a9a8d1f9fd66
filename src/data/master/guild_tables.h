// The levels, roles, fixed texts and stamps of circles.
#pragma once

#include <string>

#include "data/master/master_accessor.h"

namespace ostrel {

// The id comes from `BaseDto`, and `BaseMasterData::Parse` indexes by it alone. The row for a
// given experience is therefore found by comparing `totalExperience` over `All()`, not with
// `Find`.
struct DTOGuildLevel : BaseDto {
  int totalExperience = 0;
  // Kept as the raw text of the column, so loading the table does not check that the rewards in it
  // make sense.
  std::string rewards;
  // The macro takes the fields by name, so a field renamed above must be renamed here too.
  OSTREL_DERIVED_FIELDS(DTOGuildLevel, BaseDto, totalExperience, rewards)
};

// The id is an `AppliEnum::GuildPosition`; each flag grants one right.
struct DTOGuildRole : BaseDto {
  std::string name;
  int limit = 0;  // How many members may hold the role.
  // The flags are numbers that start at 0, so a role built in code holds no right until one is
  // set.
  int isDelete = 0;
  int isNameUpdate = 0;
  int isPolicyUpdate = 0;
  int isJoinUpdate = 0;
  int isIntroductionUpdate = 0;
  int isRequestJudg = 0;
  int isLeaderAppoint = 0;
  int isSubLeaderAppoint = 0;
  int isSubLeaderDismiss = 0;
  int isExpel = 0;
  int isLeave = 0;
  int isDeletePost = 0;
  OSTREL_DERIVED_FIELDS(DTOGuildRole, BaseDto, name, limit, isDelete, isNameUpdate, isPolicyUpdate,
                        isJoinUpdate, isIntroductionUpdate, isRequestJudg, isLeaderAppoint,
                        isSubLeaderAppoint, isSubLeaderDismiss, isExpel, isLeave, isDeletePost)
};

struct DTOGuildPolicy : BaseDto {
  std::string description;
  OSTREL_DERIVED_FIELDS(DTOGuildPolicy, BaseDto, description)
};

struct DTOGuildBbsMessage : BaseDto {
  int bbsType = 0;
  std::string message;
  OSTREL_DERIVED_FIELDS(DTOGuildBbsMessage, BaseDto, bbsType, message)
};

struct DTOGuildNotificationActivity : BaseDto {
  int isTargetUser = 0;
  int isHouse = 0;
  std::string message;  // Parts are joined by "<br>".
  OSTREL_DERIVED_FIELDS(DTOGuildNotificationActivity, BaseDto, isTargetUser, isHouse, message)
};

struct DTOGuildStamp : BaseDto {
  int seriesId = 0;
  int sortId = 0;
  std::string name;
  std::string description;
  int imageId = 0;
  OSTREL_DERIVED_FIELDS(DTOGuildStamp, BaseDto, seriesId, sortId, name, description, imageId)
};

// The dates are plain text here and no accessor applies them: `All()` also returns series whose
// time is over or has not come.
struct DTOGuildStampSeries : BaseDto {
  std::string seriesName;
  std::string description;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTOGuildStampSeries, BaseDto, seriesName, description, startAt, endAt)
};

namespace MasterDataAccessor {
inline constexpr BaseMasterDataAccessor<DTOGuildLevel> guildLevel{"/guild/level"};
inline constexpr BaseMasterDataAccessor<DTOGuildRole> guildRole{"/guild/role"};
inline constexpr BaseMasterDataAccessor<DTOGuildPolicy> guildPolicy{"/guild/policy"};
// One file serves every `bbsType`, so the messages of one type are picked out of `All()`.
inline constexpr BaseMasterDataAccessor<DTOGuildBbsMessage> guildBbsMessage{"/guild/bbs/message"};
inline constexpr BaseMasterDataAccessor<DTOGuildNotificationActivity> guildNotificationActivity{
    "/guild/notification/activity"};
inline constexpr BaseMasterDataAccessor<DTOGuildStamp> guildStamp{"/guild/stamp"};
// Keys are matched whole, so this table and "/guild/stamp" are separate records, and either may
// exist without the other.
inline constexpr BaseMasterDataAccessor<DTOGuildStampSeries> guildStampSeries{
    "/guild/stamp/series"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
