// The player's levels, suggested names, emblems and profile backgrounds.
#pragma once

#include <string>

#include "data/master/master_accessor.h"

namespace ostrel {

// The id is the level.
struct DTOUserLevel : BaseDto {
  int totalExperience = 0;
  // The level itself is not a field here, because the base's id already holds it.
  OSTREL_DERIVED_FIELDS(DTOUserLevel, BaseDto, totalExperience)
};

struct DTOUserName : BaseDto {
  std::string lastName;
  std::string firstName;
  std::string nickName;
  OSTREL_DERIVED_FIELDS(DTOUserName, BaseDto, lastName, firstName, nickName)
};

struct DTOEmblem : BaseDto {
  int category = 0;
  int group = 0;
  int number = 0;
  int characterId = 0;
  std::string name;
  std::string description;
  std::string startAt;
  OSTREL_DERIVED_FIELDS(DTOEmblem, BaseDto, category, group, number, characterId, name, description,
                        startAt)
};

struct DTOEmblemCategory : BaseDto {
  std::string name;
  // A flag kept as a number, like the others in these tables; it is off unless the row sets it.
  int showAll = 0;
  std::string startAt;
  OSTREL_DERIVED_FIELDS(DTOEmblemCategory, BaseDto, name, showAll, startAt)
};

struct DTOProfileBg : BaseDto {
  std::string name;
  std::string description;
  OSTREL_DERIVED_FIELDS(DTOProfileBg, BaseDto, name, description)
};

namespace MasterDataAccessor {
// These objects are constants built from a path, so they cannot keep loaded rows. Which archive
// answers is settled at the time of the call, as `ReadMessages` shows when it turns to the shipped
// one. Do not take a row from one archive to be the same as that from another.
inline constexpr BaseMasterDataAccessor<DTOUserLevel> userLevel{"/user/level"};
inline constexpr BaseMasterDataAccessor<DTOUserName> userName{"/user/name"};
inline constexpr BaseMasterDataAccessor<DTOEmblem> emblem{"/emblem"};
inline constexpr BaseMasterDataAccessor<DTOEmblemCategory> emblemCategory{"/emblem/category"};
inline constexpr BaseMasterDataAccessor<DTOProfileBg> profileBg{"/profile/bg"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
