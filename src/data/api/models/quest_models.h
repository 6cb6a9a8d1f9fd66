// Progress in songs and quests, and the log of one live.
#pragma once

#include <string>
#include <vector>

#include "data/api/models/base_model.h"
#include "data/api/models/card_models.h"
#include "data/api/models/user_models.h"

namespace ostrel {

// Gathers results for songs, progress through quest chapters, and the data around one live.
// Progress rows extend BaseModel, while the deck hint and the song ranking are bare structs. The
// deck hint holds a user by value and a set of card rows, which is why the card and user models
// are included here.
struct UserMusicModel : BaseModel {
  int musicId = 0;
  // Belongs to the key together with musicId, since the scores below are for one song at one
  // difficulty. Searching by musicId alone may find the wrong row.
  int difficult = 0;
  int maxCombo = 0;
  int highScore = 0;
  int clearCount = 0;
  bool isFullCombo = false;
  bool isPerfectFullCombo = false;
  OSTREL_DERIVED_FIELDS(UserMusicModel, BaseModel, musicId, difficult, maxCombo, highScore,
                        clearCount, isFullCombo, isPerfectFullCombo)
};

struct UserMusicReleasedModel : BaseModel {
  int musicId = 0;
  // The text "1|3" lists versions 1 and 3. The favorite field below is a real list, so the two
  // need different handling.
  std::string versions;  // Version ids joined by "|".
  std::vector<int> favorite;
  OSTREL_DERIVED_FIELDS(UserMusicReleasedModel, BaseModel, musicId, versions, favorite)
};

struct UserQuestMainChapterModel : BaseModel {
  int chapterId = 0;
  bool isReleased = false;
  OSTREL_DERIVED_FIELDS(UserQuestMainChapterModel, BaseModel, chapterId, isReleased)
};

struct UserQuestDailyChapterModel : BaseModel {
  int questDailyChapterId = 0;
  int musicId = 0;
  bool isReleased = false;
  int count = 0;
  OSTREL_DERIVED_FIELDS(UserQuestDailyChapterModel, BaseModel, questDailyChapterId, musicId,
                        isReleased, count)
};

struct UserQuestDailyChapterCounterModel : BaseModel {
  int dayType = 0;
  int count = 0;
  OSTREL_DERIVED_FIELDS(UserQuestDailyChapterCounterModel, BaseModel, dayType, count)
};

struct UserQuestStatusModel : BaseModel {
  int questType = 0;
  int questChapterId = 0;
  int difficult = 0;
  int deckNo = 0;
  bool status = false;  // The quest is under way.
  OSTREL_DERIVED_FIELDS(UserQuestStatusModel, BaseModel, questType, questChapterId, difficult,
                        deckNo, status)
};

struct UserScoreMissionModel : BaseModel {
  int achievedId = 0;
  int receivedId = 0;
  OSTREL_DERIVED_FIELDS(UserScoreMissionModel, BaseModel, achievedId, receivedId)
};

struct DeckHintData {
  UserModel user;
  int score = 0;
  // Holds whole card rows, so the deck can be shown without looking the cards up in the player's
  // own collection.
  Rows<UserCardModel> user_card;
  OSTREL_FIELDS(DeckHintData, user, score, user_card)
};

struct OriconRankingData {
  int ranking = 0;
  int musicId = 0;
  OSTREL_FIELDS(OriconRankingData, ranking, musicId)
};

struct OriconRankingInfoData {
  int year = 0;
  // Starts at 0, which is no calendar month, so an unfilled value must not go into date
  // arithmetic.
  int month = 0;
  OSTREL_FIELDS(OriconRankingInfoData, year, month)
};

struct LogInfo : BaseModel {
  int music_version_id = 0;
  bool auto_flg = false;
  float voltage_rate = 0;
  // The place decides the meaning: "120-15-3-0-2" is 120 perfect, 15 great, 3 good, 0 bad and 2
  // miss, 140 notes in all. Write zeros out, or the later counts shift.
  std::string judge_info;  // "perfect-great-good-bad-miss"
  float note_speed = 0;
  std::string skin_info;
  OSTREL_DERIVED_FIELDS(LogInfo, BaseModel, music_version_id, auto_flg, voltage_rate, judge_info,
                        note_speed, skin_info)
};

}  // namespace ostrel
