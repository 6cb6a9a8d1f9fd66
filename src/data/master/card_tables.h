// The cards, and what governs their growth.
#pragma once

#include <string>

#include "data/master/master_accessor.h"

namespace ostrel {

struct DTOAttribute : BaseDto {
  std::string name;
  OSTREL_DERIVED_FIELDS(DTOAttribute, BaseDto, name)
};

struct DTOCard : BaseDto {
  std::string releaseAt;
  int rarity = 0;
  int seriesId = 0;
  int memberId = 0;
  int attribute = 0;
  int skillCenterId = 0;
  int skillLiveId = 0;
  int skillAwakeningId = 0;
  // Each status at level 1, at the normal cap and at the awakened cap.
  int attribute1Min = 0;
  int attribute1Max = 0;
  int attribute1AwakeningMax = 0;
  int attribute2Min = 0;
  int attribute2Max = 0;
  int attribute2AwakeningMax = 0;
  int attribute3Min = 0;
  int attribute3Max = 0;
  int attribute3AwakeningMax = 0;
  int attribute4Min = 0;
  int attribute4Max = 0;
  int attribute4AwakeningMax = 0;
  // What each status rank adds, joined by "|".
  std::string attribute1StatusRankUp;
  std::string attribute2StatusRankUp;
  std::string attribute3StatusRankUp;
  std::string attribute4StatusRankUp;
  std::string acquisitionVoice;
  std::string acquisitionMessage;
  OSTREL_DERIVED_FIELDS(DTOCard, BaseDto, releaseAt, rarity, seriesId, memberId, attribute,
                        skillCenterId, skillLiveId, skillAwakeningId, attribute1Min, attribute1Max,
                        attribute1AwakeningMax, attribute2Min, attribute2Max,
                        attribute2AwakeningMax, attribute3Min, attribute3Max,
                        attribute3AwakeningMax, attribute4Min, attribute4Max,
                        attribute4AwakeningMax, attribute1StatusRankUp, attribute2StatusRankUp,
                        attribute3StatusRankUp, attribute4StatusRankUp, acquisitionVoice,
                        acquisitionMessage)
};

struct DTOCardSeries : BaseDto {
  std::string name;
  OSTREL_DERIVED_FIELDS(DTOCardSeries, BaseDto, name)
};

struct DTOCardRarity : BaseDto {
  std::string name;
  OSTREL_DERIVED_FIELDS(DTOCardRarity, BaseDto, name)
};

// By card id. A card has the bonuses of all steps up to its own.
struct DTOCardExceed : BaseDto {
  int exceed = 0;
  std::string image;
  int bonusStatusAttribute1 = 0;
  int bonusStatusAttribute2 = 0;
  int bonusStatusAttribute3 = 0;
  int bonusStatusAttribute4 = 0;
  std::string releaseAt;
  OSTREL_DERIVED_FIELDS(DTOCardExceed, BaseDto, exceed, image, bonusStatusAttribute1,
                        bonusStatusAttribute2, bonusStatusAttribute3, bonusStatusAttribute4,
                        releaseAt)
};

// By rarity. The id is the level.
struct DTOCardLevelRarity : BaseDto {
  int totalExperience = 0;
  OSTREL_DERIVED_FIELDS(DTOCardLevelRarity, BaseDto, totalExperience)
};

// The caps and the cost of an exceed step, for a rarity or for one card.
struct DTOCardMaxlevel : BaseDto {
  int cardId = 0;
  int rarity = 0;
  int exceedStep = 0;
  int value = 0;  // The level cap.
  int isAwakening = 0;
  int costAwakening = 0;
  int costExceed = 0;
  int coin = 0;
  int fan = 0;
  OSTREL_DERIVED_FIELDS(DTOCardMaxlevel, BaseDto, cardId, rarity, exceedStep, value, isAwakening,
                        costAwakening, costExceed, coin, fan)
};

// By rarity: how a large card is dressed at an exceed step.
struct DTOCardRelationRarity : BaseDto {
  int exceed = 0;
  int effect = 0;
  int sign = 0;  // 1 black, 2 rainbow, otherwise none.
  OSTREL_DERIVED_FIELDS(DTOCardRelationRarity, BaseDto, exceed, effect, sign)
};

// The items that reaching a status rank consumes.
struct DTOCardStatusrank : BaseDto {
  int rarity = 0;
  int rank = 0;
  int costAttribute = 0;
  int costMember = 0;
  int costCoin = 0;
  OSTREL_DERIVED_FIELDS(DTOCardStatusrank, BaseDto, rarity, rank, costAttribute, costMember,
                        costCoin)
};

class CardLevelRarityMasterAccessor : public BaseSeqMasterDataAccessor<DTOCardLevelRarity> {
 public:
  using BaseSeqMasterDataAccessor::BaseSeqMasterDataAccessor;

  static bool IsMaxLevel(int rarity, int level);
  // The last row for any level at the top or above; null for a lower level without a row.
  static DtoPtr<DTOCardLevelRarity> GetByCardLevel(int rarity, int level);
  static DtoPtr<DTOCardLevelRarity> GetMaxLevel(int rarity);
};

class CardMaxlevelMasterAccessor : public BaseMasterDataAccessor<DTOCardMaxlevel> {
 public:
  using BaseMasterDataAccessor::BaseMasterDataAccessor;

  // Null when no row matches. These queries ignore `cardId`.
  static DtoPtr<DTOCardMaxlevel> GetCardMaxLevelDto(int rarity, int exceedStep);
  static int GetCardMaxLevel(int rarity, int exceedStep);
  // The rarity's last row, which is its highest step.
  static DtoPtr<DTOCardMaxlevel> GetCardMaxLevelDto(int rarity);
  static int GetCardMaxLevel(int rarity);
};

namespace MasterDataAccessor {
inline constexpr BaseMasterDataAccessor<DTOAttribute> attribute{"/attribute"};
inline constexpr BaseMasterDataAccessor<DTOCard> card{"/card"};
inline constexpr BaseMasterDataAccessor<DTOCardSeries> cardSeries{"/card/series"};
inline constexpr BaseMasterDataAccessor<DTOCardRarity> cardRarity{"/card/rarity"};
inline constexpr BaseSeqMasterDataAccessor<DTOCardExceed> cardExceed{"/card/exceed/{0}"};
inline constexpr CardLevelRarityMasterAccessor cardLevelRarity{"/card/level/rarity/{0}"};
inline constexpr CardMaxlevelMasterAccessor cardMaxlevel{"/card/maxlevel"};
inline constexpr BaseSeqMasterDataAccessor<DTOCardRelationRarity> cardRelationRarity{
    "/card/relation/rarity/{0}"};
inline constexpr BaseMasterDataAccessor<DTOCardStatusrank> cardStatusrank{"/card/statusrank"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
