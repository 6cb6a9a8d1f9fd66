// The centre, live and awakening skills of cards.
#pragma once

#include <string>

#include "data/master/master_accessor.h"

namespace ostrel {

struct DTOCard;

struct DTOCardSkillCenterMaster : BaseDto {
  int type = 0;      // 1 raises the cards of a member, 2 those of an attribute.
  float value1 = 0;  // That member or attribute, 0 for all.
  float value2 = 0;  // The status raised, 0 for all four.
  float value3 = 0;  // The raise in percent.
  OSTREL_DERIVED_FIELDS(DTOCardSkillCenterMaster, BaseDto, type, value1, value2, value3)
};

struct DTOCardSkillCenterType : BaseDto {
  std::string description;  // Holds "[value1]" to "[value3]".
  OSTREL_DERIVED_FIELDS(DTOCardSkillCenterType, BaseDto, description)
};

struct DTOCardSkillIngameLiveMaster : BaseDto {
  std::string name;
  int type = 0;
  int conditionType1 = 0;  // The trigger: 1 seconds, 2 perfects, 3 combo.
  // 1 by chance, 2 with the tension at the clear line or above, 3 below it.
  int conditionType2 = 0;
  std::string voice;
  OSTREL_DERIVED_FIELDS(DTOCardSkillIngameLiveMaster, BaseDto, name, type, conditionType1,
                        conditionType2, voice)
};

// By live skill id. The id is the skill level.
struct DTOCardSkillIngameLiveDetail : BaseDto {
  float condition1Value = 0;
  float condition2Value = 0;
  float value1 = 0;
  float value2 = 0;
  float value3 = 0;
  OSTREL_DERIVED_FIELDS(DTOCardSkillIngameLiveDetail, BaseDto, condition1Value, condition2Value,
                        value1, value2, value3)
};

struct DTOCardSkillIngameType : BaseDto {
  std::string description;  // Holds "[value1]" and "[value2]".
  int iconType = 0;
  int sortPriority = 0;
  OSTREL_DERIVED_FIELDS(DTOCardSkillIngameType, BaseDto, description, iconType, sortPriority)
};

struct DTOCardSkillIngameAwakeningMaster : BaseDto {
  std::string name;
  int type = 0;
  int conditionType1 = 0;
  float condition1Value = 0;
  int conditionType2 = 0;
  float condition2Value = 0;
  float value1 = 0;
  float value2 = 0;
  float value3 = 0;
  OSTREL_DERIVED_FIELDS(DTOCardSkillIngameAwakeningMaster, BaseDto, name, type, conditionType1,
                        condition1Value, conditionType2, condition2Value, value1, value2, value3)
};

// No card's live skill rises past this level, whatever a table says. The served tables stop at 10;
// a level far above this would only size lists by a number that no card reaches.
inline constexpr int kMostSkillLevel = 100;

// A live skill level, for a rarity or for one card.
struct DTOCardSkillIngameLiveLevel : BaseDto {
  int cardId = 0;
  int rarity = 0;
  int level = 0;
  int fan = 0;  // Added to the card's fan cap.
  int coin = 0;
  OSTREL_DERIVED_FIELDS(DTOCardSkillIngameLiveLevel, BaseDto, cardId, rarity, level, fan, coin)
};

// By rarity.
struct DTOCardSkillIngameLiveLevelRarity : BaseDto {
  int totalExperience = 0;
  int fan = 0;
  int coin = 0;
  OSTREL_DERIVED_FIELDS(DTOCardSkillIngameLiveLevelRarity, BaseDto, totalExperience, fan, coin)
};

class CardSkillIngameLiveLevelMasterAccessor
    : public BaseMasterDataAccessor<DTOCardSkillIngameLiveLevel> {
 public:
  using BaseMasterDataAccessor::BaseMasterDataAccessor;

  // The card's own rows or, when it has none, those of its rarity.
  static DtoVector<DTOCardSkillIngameLiveLevel> GetDataList(const DTOCard& card);
  // The last of them, or null.
  static DtoPtr<DTOCardSkillIngameLiveLevel> GetMaxSkillLevelData(const DTOCard& card);
};

namespace MasterDataAccessor {
inline constexpr BaseMasterDataAccessor<DTOCardSkillCenterMaster> cardSkillCenterMaster{
    "/card/skill/center/master"};
inline constexpr BaseMasterDataAccessor<DTOCardSkillCenterType> cardSkillCenterType{
    "/card/skill/center/type"};
inline constexpr BaseMasterDataAccessor<DTOCardSkillIngameLiveMaster> cardSkillIngameLiveMaster{
    "/card/skill/ingame/live/master"};
inline constexpr BaseSeqMasterDataAccessor<DTOCardSkillIngameLiveDetail> cardSkillIngameLiveDetail{
    "/card/skill/ingame/live/detail/{0}"};
inline constexpr BaseMasterDataAccessor<DTOCardSkillIngameType> cardSkillIngameType{
    "/card/skill/ingame/type"};
inline constexpr BaseMasterDataAccessor<DTOCardSkillIngameAwakeningMaster>
    cardSkillIngameAwakeningMaster{"/card/skill/ingame/awakening/master"};
inline constexpr CardSkillIngameLiveLevelMasterAccessor cardSkillIngameLiveLevel{
    "/card/skill/ingame/live/level"};
inline constexpr BaseSeqMasterDataAccessor<DTOCardSkillIngameLiveLevelRarity>
    cardSkillIngameLiveLevelRarity{"/card/skill/ingame/live/level/rarity/{0}"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
