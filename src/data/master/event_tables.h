// Events. Only those of type "basic" have the tables that go by event id.
#pragma once

#include <string>

#include "data/common/appli_date_time_util.h"
#include "data/master/master_accessor.h"

namespace ostrel {

struct DTOEvents : BaseDto {
  std::string type;
  std::string name;
  int hasStory = 0;
  int hasBonusLive = 0;
  std::string bannerImage;
  int gachaId = 0;
  int prologueStoryId = 0;
  int epilogueStoryId = 0;
  std::string startAt;
  std::string questEndAt;  // Lives can be played until then.
  std::string endAt;
  std::string rankingRewardReceiveStartAt;
  std::string rankingRewardReceiveEndAt;
  OSTREL_DERIVED_FIELDS(DTOEvents, BaseDto, type, name, hasStory, hasBonusLive, bannerImage,
                        gachaId, prologueStoryId, epilogueStoryId, startAt, questEndAt, endAt,
                        rankingRewardReceiveStartAt, rankingRewardReceiveEndAt)
};

// The id is that of a main chapter, which gives the song.
struct DTOEventBasicQuestChapter : BaseDto {
  std::string type;  // "normal", or anything else for a special live.
  int eventStamina = 0;
  OSTREL_DERIVED_FIELDS(DTOEventBasicQuestChapter, BaseDto, type, eventStamina)
};

struct DTOEventBasicQuestStage : BaseDto {
  std::string eventPoint;
  std::string dropRewards;
  std::string eventDropNoteAppearance;
  std::string eventDropNoteLotRewards;
  OSTREL_DERIVED_FIELDS(DTOEventBasicQuestStage, BaseDto, eventPoint, dropRewards,
                        eventDropNoteAppearance, eventDropNoteLotRewards)
};

struct DTOEventBasicQuestBoost : BaseDto {
  int staminaTimes = 0;
  int dropRewardTimes = 0;
  int bonusRewardTimes = 0;
  int resultRewardTimes = 0;
  OSTREL_DERIVED_FIELDS(DTOEventBasicQuestBoost, BaseDto, staminaTimes, dropRewardTimes,
                        bonusRewardTimes, resultRewardTimes)
};

struct DTOEventBasicItem : BaseDto {
  std::string type;
  std::string name;
  int rarity = 0;
  int attribute = 0;
  int effect = 0;
  int memberId = 0;
  std::string itemEffect;
  int upperLimit = 0;
  int showInItemList = 0;
  int sell = 0;
  OSTREL_DERIVED_FIELDS(DTOEventBasicItem, BaseDto, type, name, rarity, attribute, effect, memberId,
                        itemEffect, upperLimit, showInItemList, sell)
};

struct DTOEventBasicBonusCard : BaseDto {
  int cardId = 0;
  int levelFrom = 0;
  int levelTo = 0;
  int effect = 0;
  OSTREL_DERIVED_FIELDS(DTOEventBasicBonusCard, BaseDto, cardId, levelFrom, levelTo, effect)
};

struct DTOEventBasicBonusScore : BaseDto {
  std::string rank;
  int effect = 0;
  OSTREL_DERIVED_FIELDS(DTOEventBasicBonusScore, BaseDto, rank, effect)
};

struct BaseDtoEventRewardPoint : BaseDto {
  int eventPoint = 0;
  std::string rewards;
  int pickUp = 0;
  int loop = 0;  // Above 0, the reward repeats every `eventPoint` points after the row before.
  OSTREL_DERIVED_FIELDS(BaseDtoEventRewardPoint, BaseDto, eventPoint, rewards, pickUp, loop)
};

struct DTOEventBasicRewardPoint : BaseDtoEventRewardPoint {
  OSTREL_DERIVED_FIELDS(DTOEventBasicRewardPoint, BaseDtoEventRewardPoint)
};

struct DTOEventBasicRewardRanking : BaseDto {
  int rankFrom = 0;
  int rankTo = 0;
  std::string rewards;
  std::string emblem;
  int showBorder = 0;
  OSTREL_DERIVED_FIELDS(DTOEventBasicRewardRanking, BaseDto, rankFrom, rankTo, rewards, emblem,
                        showBorder)
};

// A reward at `point` for the owners of a card.
struct BaseDtoEventRewardSpecial : BaseDto {
  int cardId = 0;
  int point = 0;
  std::string rewards;
  OSTREL_DERIVED_FIELDS(BaseDtoEventRewardSpecial, BaseDto, cardId, point, rewards)
};

struct DTOEventBasicRewardSpecial : BaseDtoEventRewardSpecial {
  OSTREL_DERIVED_FIELDS(DTOEventBasicRewardSpecial, BaseDtoEventRewardSpecial)
};

class EventsMasterAccessor : public BaseMasterDataAccessor<DTOEvents> {
 public:
  using BaseMasterDataAccessor::BaseMasterDataAccessor;

  static DtoVector<DTOEvents> GetPlayableEventList(
      DateTime now = AppliDateTimeUtil::GetServerDateTime());
};

namespace MasterDataAccessor {
inline constexpr EventsMasterAccessor events{"/events"};
inline constexpr BaseSeqMasterDataAccessor<DTOEventBasicQuestChapter> eventBasicQuestChapter{
    "/event/basic/{0}/quest/chapter"};
inline constexpr BaseMultiSeqMasterDataAccessor<DTOEventBasicQuestStage> eventBasicQuestStage{
    "/event/basic/{0}/quest/stage/{1}"};
inline constexpr BaseSeqMasterDataAccessor<DTOEventBasicQuestBoost> eventBasicQuestBoost{
    "/event/basic/{0}/quest/boost"};
inline constexpr BaseSeqMasterDataAccessor<DTOEventBasicItem> eventBasicItem{
    "/event/basic/{0}/item"};
inline constexpr BaseSeqMasterDataAccessor<DTOEventBasicBonusCard> eventBasicBonusCard{
    "/event/basic/{0}/bonus/card"};
inline constexpr BaseSeqMasterDataAccessor<DTOEventBasicBonusScore> eventBasicBonusScore{
    "/event/basic/{0}/bonus/score"};
inline constexpr BaseSeqMasterDataAccessor<DTOEventBasicRewardPoint> eventBasicRewardPoint{
    "/event/basic/{0}/reward/point"};
inline constexpr BaseSeqMasterDataAccessor<DTOEventBasicRewardRanking> eventBasicRewardRanking{
    "/event/basic/{0}/reward/ranking"};
inline constexpr BaseSeqMasterDataAccessor<DTOEventBasicRewardSpecial> eventBasicRewardSpecial{
    "/event/basic/{0}/reward/special"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
