// The stores of the player's progress in songs and quests.
#pragma once

#include "data/api/models/quest_models.h"
#include "data/stores/base_local_data.h"
#include "data/stores/server_data.h"

namespace ostrel {

// The best results, one row per song and difficulty.
class UserMusic : public BaseLocalData<UserMusicModel> {
 public:
  Row<UserMusicModel> GetByMusicIdAndDifficult(int musicId, int difficult);
  bool IsCleared(int musicId, int difficult);
};

class UserMusicReleased
    : public BaseLocalData<UserMusicReleasedModel, &UserMusicReleasedModel::musicId> {
 public:
  // Whether any version of the song is released.
  bool IsReleased(int musicId);
  bool IsReleased(int musicId, int versionId);
};

class UserQuestMainChapter
    : public BaseLocalData<UserQuestMainChapterModel, &UserQuestMainChapterModel::chapterId> {};

class UserQuestDailyChapter
    : public BaseLocalData<UserQuestDailyChapterModel,
                           &UserQuestDailyChapterModel::questDailyChapterId> {};

class UserQuestDailyChapterCounter : public BaseLocalData<UserQuestDailyChapterCounterModel> {
 public:
  int GetPlayableCount();
};

class UserQuestStatus : public BaseLocalData<UserQuestStatusModel> {
 public:
  // The quest that was started last, or null.
  Row<UserQuestStatusModel> GetData() { return First(); }
};

class UserScoreMission : public BaseLocalData<UserScoreMissionModel> {
 public:
  int GetClearId();
};

}  // namespace ostrel
