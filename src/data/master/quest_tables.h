// The quests through which lives are played, and the score missions.
#pragma once

#include <string>

#include "data/master/master_accessor.h"

namespace ostrel {

struct DTOQuestType : BaseDto {
  std::string name;
  int bgId = 0;
  int isDisplayMusicList = 0;
  std::string releaseAt;
  OSTREL_DERIVED_FIELDS(DTOQuestType, BaseDto, name, bgId, isDisplayMusicList, releaseAt)
};

// One per song. Event lives point to these too.
struct DTOQuestMainChapter : BaseDto {
  // The song belongs to the chapter, not to its stages, so code that holds only a stage row cannot
  // tell which song is played.
  int musicId = 0;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTOQuestMainChapter, BaseDto, musicId, startAt, endAt)
};

// By chapter id. An appearance is pairs of a count and its percent: "0-50|1-30|2-20".
struct DTOQuestMainStage : BaseDto {
  // `CopySharedFields` reads this struct and `DTOQuestDailyStage` by field name. Renaming a shared
  // field in one of them, or changing its type, breaks that template unless the other and
  // `QuestStageMasterData` follow.
  int difficult = 0;
  int stamina = 0;
  int userExp = 0;
  // This and `coin` do not reach `QuestStageMasterData`; code that needs them must read the stage
  // row.
  int cardExp = 0;
  int cardFan = 0;
  int coin = 0;
  std::string dropRewards;
  // With "0-50|1-30|2-20" there is no gold note in 50 of 100 lives, one in 30 and two in 20, or
  // 0.7 on average. The percents add up to 100, so raising one means lowering another.
  std::string goldDropNoteAppearance;
  std::string goldDropNoteLotRewards;
  std::string silverDropNoteAppearance;
  std::string silverDropNoteLotRewards;
  std::string bronzeDropNoteAppearance;
  std::string bronzeDropNoteLotRewards;
  OSTREL_DERIVED_FIELDS(DTOQuestMainStage, BaseDto, difficult, stamina, userExp, cardExp, cardFan,
                        coin, dropRewards, goldDropNoteAppearance, goldDropNoteLotRewards,
                        silverDropNoteAppearance, silverDropNoteLotRewards,
                        bronzeDropNoteAppearance, bronzeDropNoteLotRewards)
};

// The first row is the default.
struct DTOQuestMainBoost : BaseDto {
  // All four start at 0, not 1. A row built in code instead of read from the table is thus no
  // neutral boost if its values are used as factors.
  int staminaTimes = 0;
  int dropRewardTimes = 0;
  int bonusRewardTimes = 0;
  int resultRewardTimes = 0;
  OSTREL_DERIVED_FIELDS(DTOQuestMainBoost, BaseDto, staminaTimes, dropRewardTimes, bonusRewardTimes,
                        resultRewardTimes)
};

struct DTOQuestDailyChapter : BaseDto {
  std::string title;
  int isAuto = 0;
  int isTerm = 0;
  // A daily chapter has a day type where a try chapter has a `musicId`, so the song of a daily
  // live has to come from elsewhere.
  std::string dayType;
  std::string mainRewards;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTOQuestDailyChapter, BaseDto, title, isAuto, isTerm, dayType, mainRewards,
                        startAt, endAt)
};

// By chapter id.
struct DTOQuestDailyStage : BaseDto {
  // There is no stamina field, which is why the record's constructor for this type leaves its
  // stamina at 0.
  int difficult = 0;
  int userExp = 0;
  int cardExp = 0;
  int cardFan = 0;
  int coin = 0;
  std::string dropRewards;
  // The five rewards by grade stay in the row: `QuestStageMasterData` takes only `dropRewards`.
  // Code at the end of a live that wants them needs the stage's row, not just the record.
  std::string dropRewardsSS;
  std::string dropRewardsS;
  std::string dropRewardsA;
  std::string dropRewardsB;
  std::string dropRewardsC;
  std::string goldDropNoteAppearance;
  std::string goldDropNoteLotRewards;
  std::string silverDropNoteAppearance;
  std::string silverDropNoteLotRewards;
  std::string bronzeDropNoteAppearance;
  std::string bronzeDropNoteLotRewards;
  OSTREL_DERIVED_FIELDS(DTOQuestDailyStage, BaseDto, difficult, userExp, cardExp, cardFan, coin,
                        dropRewards, dropRewardsSS, dropRewardsS, dropRewardsA, dropRewardsB,
                        dropRewardsC, goldDropNoteAppearance, goldDropNoteLotRewards,
                        silverDropNoteAppearance, silverDropNoteLotRewards,
                        bronzeDropNoteAppearance, bronzeDropNoteLotRewards)
};

struct DTOQuestTryChapter : BaseDto {
  std::string title;
  int isAuto = 0;
  int isTerm = 0;
  // One song for the whole chapter; its stages differ in `difficult` and carry no song of their
  // own.
  int musicId = 0;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTOQuestTryChapter, BaseDto, title, isAuto, isTerm, musicId, startAt, endAt)
};

// By chapter id.
struct DTOQuestTryStage : BaseDto {
  int difficult = 0;
  // Unlike a daily stage, a try stage has a stamina cost as well as the rewards by grade.
  int stamina = 0;
  int userExp = 0;
  int cardExp = 0;
  int cardFan = 0;
  int coin = 0;
  std::string dropRewards;
  std::string dropRewardsSS;
  std::string dropRewardsS;
  std::string dropRewardsA;
  std::string dropRewardsB;
  std::string dropRewardsC;
  std::string goldDropNoteAppearance;
  std::string goldDropNoteLotRewards;
  std::string silverDropNoteAppearance;
  std::string silverDropNoteLotRewards;
  std::string bronzeDropNoteAppearance;
  std::string bronzeDropNoteLotRewards;
  OSTREL_DERIVED_FIELDS(DTOQuestTryStage, BaseDto, difficult, stamina, userExp, cardExp, cardFan,
                        coin, dropRewards, dropRewardsSS, dropRewardsS, dropRewardsA, dropRewardsB,
                        dropRewardsC, goldDropNoteAppearance, goldDropNoteLotRewards,
                        silverDropNoteAppearance, silverDropNoteLotRewards,
                        bronzeDropNoteAppearance, bronzeDropNoteLotRewards)
};

// By chapter id.
struct DTOQuestTryChallenge : BaseDto {
  // Names the row of `DTOQuestTryChallengetype` that describes the goal, while `value` and
  // `rewards` belong to this chapter alone. Many chapters can thus share one description.
  int challengeTypeId = 0;
  int value = 0;
  std::string rewards;
  OSTREL_DERIVED_FIELDS(DTOQuestTryChallenge, BaseDto, challengeTypeId, value, rewards)
};

struct DTOQuestTryChallengetype : BaseDto {
  std::string description;
  OSTREL_DERIVED_FIELDS(DTOQuestTryChallengetype, BaseDto, description)
};

struct DTOScoreMissionDetail : BaseDto {
  // The wording is in `DTOScoreMissionType`; this row adds the song, the score and the rewards.
  int scoreMissionTypeId = 0;
  int musicId = 0;
  int score = 0;
  std::string rewards;
  std::string releaseAt;
  OSTREL_DERIVED_FIELDS(DTOScoreMissionDetail, BaseDto, scoreMissionTypeId, musicId, score, rewards,
                        releaseAt)
};

struct DTOScoreMissionType : BaseDto {
  std::string content;
  OSTREL_DERIVED_FIELDS(DTOScoreMissionType, BaseDto, content)
};

namespace MasterDataAccessor {
inline constexpr BaseMasterDataAccessor<DTOQuestType> questType{"/quest/type"};
inline constexpr BaseMasterDataAccessor<DTOQuestMainChapter> questMainChapter{
    "/quest/main/chapter"};
// There is one table for each chapter: chapter 12 has its stages in `/quest/main/stage/12`. The
// chapter id is needed for a lookup, and a stage id alone does not say which table to open.
inline constexpr BaseSeqMasterDataAccessor<DTOQuestMainStage> questMainStage{
    "/quest/main/stage/{0}"};
inline constexpr BaseMasterDataAccessor<DTOQuestMainBoost> questMainBoost{"/quest/main/boost"};
inline constexpr BaseMasterDataAccessor<DTOQuestDailyChapter> questDailyChapter{
    "/quest/daily/chapter"};
inline constexpr BaseSeqMasterDataAccessor<DTOQuestDailyStage> questDailyStage{
    "/quest/daily/stage/{0}"};
inline constexpr BaseMasterDataAccessor<DTOQuestTryChapter> questTryChapter{"/quest/try/chapter"};
inline constexpr BaseSeqMasterDataAccessor<DTOQuestTryStage> questTryStage{"/quest/try/stage/{0}"};
// Goals are filed by chapter like the stages, but their types below are in a single table, so only
// the goals need a chapter id.
inline constexpr BaseSeqMasterDataAccessor<DTOQuestTryChallenge> questTryChallenge{
    "/quest/try/challenge/{0}"};
inline constexpr BaseMasterDataAccessor<DTOQuestTryChallengetype> questTryChallengetype{
    "/quest/try/challengetype"};
inline constexpr BaseMasterDataAccessor<DTOScoreMissionDetail> scoreMissionDetail{
    "/score/mission/detail"};
inline constexpr BaseMasterDataAccessor<DTOScoreMissionType> scoreMissionType{
    "/score/mission/type"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
