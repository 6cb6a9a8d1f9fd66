// What a player can hold, and why it was given. The ids are those that reward strings carry.
#pragma once

#include <string>

#include "data/master/master_accessor.h"

namespace ostrel {

// The id is a `RewardType`.
struct DTORewardType : BaseDto {
  std::string type;
  std::string name;
  // A number beside the text in `type`; the two are separate columns, and the id is a third way to
  // tell the kinds apart.
  int detailType = 0;  // Which detail popup opens.
  OSTREL_DERIVED_FIELDS(DTORewardType, BaseDto, type, name, detailType)
};

struct DTOCurrency : BaseDto {
  std::string type;
  std::string name;
  int upperLimit = 0;
  std::string description;
  OSTREL_DERIVED_FIELDS(DTOCurrency, BaseDto, type, name, upperLimit, description)
};

struct DTOItem : BaseDto {
  std::string type;
  std::string name;
  int rarity = 0;
  int attribute = 0;
  // A number, not to be confused with the text in `itemEffect`.
  int effect = 0;
  int memberId = 0;
  std::string itemEffect;  // The description.
  int upperLimit = 0;
  // The accessor does not apply this flag, so `All()` returns hidden items as well and a list has
  // to filter them itself.
  int showInItemList = 0;
  int donationNumber = 0;
  int sell = 0;
  std::string routes;
  OSTREL_DERIVED_FIELDS(DTOItem, BaseDto, type, name, rarity, attribute, effect, memberId,
                        itemEffect, upperLimit, showInItemList, donationNumber, sell, routes)
};

struct DTORecovery : BaseDto {
  std::string name;
  std::string description;
  int upperLimit = 0;
  int effect = 0;
  // There is an end but no start in this row, unlike `DTOSelectticket`, which has both.
  std::string endAt;
  std::string routes;
  OSTREL_DERIVED_FIELDS(DTORecovery, BaseDto, name, description, upperLimit, effect, endAt, routes)
};

struct DTOTicket : BaseDto {
  std::string name;
  std::string description;
  int rarity = 0;
  int upperLimit = 0;
  OSTREL_DERIVED_FIELDS(DTOTicket, BaseDto, name, description, rarity, upperLimit)
};

// A row stays readable outside its dates, so a ticket already held can still be looked up by id
// after `endAt`.
struct DTOSelectticket : BaseDto {
  std::string name;
  std::string description;
  int upperLimit = 0;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTOSelectticket, BaseDto, name, description, upperLimit, startAt, endAt)
};

// The id is an `AppliEnum::ReasonType`.
struct DTOReason : BaseDto {
  std::string name;
  std::string message;
  int limitDays = 0;
  OSTREL_DERIVED_FIELDS(DTOReason, BaseDto, name, message, limitDays)
};

// Filters are indexed by their own id. To get from a reward type to its filters, compare
// `rewardTypeId` over `All()`; several rows may share one type and differ in `subType`.
struct DTOPresentFilter : BaseDto {
  std::string name;
  int rewardTypeId = 0;
  std::string subType;
  OSTREL_DERIVED_FIELDS(DTOPresentFilter, BaseDto, name, rewardTypeId, subType)
};

struct DTOAttachType : BaseDto {
  std::string type;
  std::string name;
  OSTREL_DERIVED_FIELDS(DTOAttachType, BaseDto, type, name)
};

// More than one row can be in the table at a time, each with its own dates. Choosing among them is
// left to the reader of the table, as is splitting `rewards`.
struct DTORegisterInit : BaseDto {
  std::string rewards;
  std::string description;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTORegisterInit, BaseDto, rewards, description, startAt, endAt)
};

namespace MasterDataAccessor {
// Each accessor below has its own file and index, so an id is unique only within its table: item 1
// and ticket 1 are different rows. A reference to something a player holds needs the kind as well
// as the id.
inline constexpr BaseMasterDataAccessor<DTORewardType> rewardType{"/reward/type"};
inline constexpr BaseMasterDataAccessor<DTOCurrency> currency{"/currency"};
// For an id that comes out of other data, `Find` lets the caller handle an unknown item as null,
// where `Get` would throw.
inline constexpr BaseMasterDataAccessor<DTOItem> item{"/item"};
inline constexpr BaseMasterDataAccessor<DTORecovery> recovery{"/recovery"};
inline constexpr BaseMasterDataAccessor<DTOTicket> ticket{"/ticket"};
inline constexpr BaseMasterDataAccessor<DTOSelectticket> selectticket{"/selectticket"};
inline constexpr BaseMasterDataAccessor<DTOReason> reason{"/reason"};
inline constexpr BaseMasterDataAccessor<DTOPresentFilter> presentFilter{"/present/filter"};
inline constexpr BaseMasterDataAccessor<DTOAttachType> attachType{"/attach/type"};
inline constexpr BaseMasterDataAccessor<DTORegisterInit> registerInit{"/register/init"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
