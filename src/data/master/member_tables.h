// The members, their groups, documents and voices.
#pragma once

#include <string>

#include "data/common/appli_date_time_util.h"
#include "data/master/master_accessor.h"

namespace ostrel {

struct DTOMember : BaseDto {
  std::string name;
  std::string hiragana;
  std::string roma;
  std::string catchphrase;
  std::string cv;
  int isSub = 0;  // A supporting character, never listed as available.
  // `GetAvailableList` does not look at this date: a member with `displayAt` in the past and
  // `releaseAt` in the future is still left out.
  std::string displayAt;
  std::string releaseAt;
  OSTREL_DERIVED_FIELDS(DTOMember, BaseDto, name, hiragana, roma, catchphrase, cv, isSub, displayAt,
                        releaseAt)
};

struct DTOMemberGroup : BaseDto {
  std::string name;
  std::string hiragana;
  // Several ids in one text column, which the reader has to split.
  std::string memberIds;
  std::string description;
  std::string releaseAt;
  OSTREL_DERIVED_FIELDS(DTOMemberGroup, BaseDto, name, hiragana, memberIds, description, releaseAt)
};

// By member id.
struct DTOMemberPersonalDetail : BaseDto {
  int typeId = 0;
  // The index does not order by this; it sorts its own entries by id and leaves the rows as the
  // file has them.
  int priority = 0;
  std::string description;
  std::string releaseConditions;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTOMemberPersonalDetail, BaseDto, typeId, priority, description,
                        releaseConditions, startAt, endAt)
};

struct DTOMemberPersonalType : BaseDto {
  std::string name;
  std::string unit;
  OSTREL_DERIVED_FIELDS(DTOMemberPersonalType, BaseDto, name, unit)
};

struct DTOMemberRelationship : BaseDto {
  std::string name;
  std::string description;
  std::string memberIds;
  std::string releaseConditions;
  std::string releaseAt;
  OSTREL_DERIVED_FIELDS(DTOMemberRelationship, BaseDto, name, description, memberIds,
                        releaseConditions, releaseAt)
};

// The voices of all members share one file, unlike the personal details, which have a file for
// each member. Those of one member are found by comparing `memberId` over `All()`.
struct DTOMemberVoice : BaseDto {
  int memberId = 0;
  std::string name;
  std::string text;
  // Text here, though `DTOGuildStamp` has a number under the same name.
  std::string imageId;
  std::string voice;
  std::string releaseConditions;
  int isDefaultReleased = 0;
  std::string releaseAt;
  OSTREL_DERIVED_FIELDS(DTOMemberVoice, BaseDto, memberId, name, text, imageId, voice,
                        releaseConditions, isDefaultReleased, releaseAt)
};

// All values of a level stand in one row, so one lookup by id gives a consistent set.
struct DTOMemberLevel : BaseDto {
  int totalExperience = 0;
  int danceAttack = 0;
  int songAttack = 0;
  int learnAttack = 0;
  int varietyAttack = 0;
  int guard = 0;
  int hp = 0;
  int avoidance = 0;
  int accuracy = 0;
  OSTREL_DERIVED_FIELDS(DTOMemberLevel, BaseDto, totalExperience, danceAttack, songAttack,
                        learnAttack, varietyAttack, guard, hp, avoidance, accuracy)
};

// Adds a query but no state, so it can be a constant like the plain accessors. The query is
// defined in the source file because it reads `MasterDataAccessor::member`, which is declared only
// after this class. Its default `now` is evaluated anew at each call; pass one moment explicitly
// when several checks must agree.
class MemberMasterAccessor : public BaseMasterDataAccessor<DTOMember> {
 public:
  using BaseMasterDataAccessor::BaseMasterDataAccessor;

  // The released members, without supporting characters.
  static DtoVector<DTOMember> GetAvailableList(
      DateTime now = AppliDateTimeUtil::GetServerDateTime());
};

namespace MasterDataAccessor {
// The inherited `All`, `Find` and `Get` do not filter: they also return supporting characters and
// members not yet released.
inline constexpr MemberMasterAccessor member{"/member"};
inline constexpr BaseMasterDataAccessor<DTOMemberGroup> memberGroup{"/member/group"};
// `Find(memberId, id)` throws for a missing row, where `Find` of the single-file accessors returns
// null. `All(memberId)` throws when that member has no file, so ask `IsExists(memberId)` first if
// that can happen.
inline constexpr BaseSeqMasterDataAccessor<DTOMemberPersonalDetail> memberPersonalDetail{
    "/member/personal/detail/{0}"};
inline constexpr BaseMasterDataAccessor<DTOMemberPersonalType> memberPersonalType{
    "/member/personal/type"};
inline constexpr BaseMasterDataAccessor<DTOMemberRelationship> memberRelationship{
    "/member/relationship"};
inline constexpr BaseMasterDataAccessor<DTOMemberVoice> memberVoice{"/member/voice"};
inline constexpr BaseMasterDataAccessor<DTOMemberLevel> memberLevel{"/member/level"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
