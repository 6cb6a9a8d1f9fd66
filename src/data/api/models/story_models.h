// Progress in the story and in the talk rooms.
#pragma once

#include <string>

#include "data/api/models/base_model.h"

namespace ostrel {

// Keeps what the player has read, released and marked in the story, and the state of talk rooms
// and their talks. Sets of ids are packed into one text per field, so adding or finding an id
// means splitting and joining it. Talks point to their room through talkRoomId.
struct UserStoryMainModel : BaseModel {
  int partId = 0;
  int chapterId = 0;
  // Compare whole entries, not parts of the text: a plain search for "1" in "11|12" succeeds
  // although id 1 is not in it.
  std::string readStoryIds;      // Joined by "|".
  std::string releasedStoryIds;  // Joined by "|".
  std::string favoriteStoryIds;  // Joined by "|".
  // Uses another separator than the fields above, so splitting it at "|" would leave "2$4" in one
  // piece.
  std::string receivedMission;   // Joined by "$".
  OSTREL_DERIVED_FIELDS(UserStoryMainModel, BaseModel, partId, chapterId, readStoryIds,
                        releasedStoryIds, favoriteStoryIds, receivedMission)
};

struct StoryReleaseModel {
  int storyPartId = 0;
  int storyChapterId = 0;
  int storyEpisodeId = 0;
  OSTREL_FIELDS(StoryReleaseModel, storyPartId, storyChapterId, storyEpisodeId)
};

struct UserTalkRoomModel : BaseModel {
  int talkRoomId = 0;
  int status = 0;
  int lastTalkId = 0;
  int themeId = 0;
  OSTREL_DERIVED_FIELDS(UserTalkRoomModel, BaseModel, talkRoomId, status, lastTalkId, themeId)
};

struct UserTalkModel : BaseModel {
  int talkId = 0;
  int talkRoomId = 0;
  int talkGroupId = 0;
  std::string startAt;
  std::string reservedAt;
  std::string imageIds;         // Joined by "|".
  std::string replyMessageIds;  // Joined by "|".
  int status = 0;
  OSTREL_DERIVED_FIELDS(UserTalkModel, BaseModel, talkId, talkRoomId, talkGroupId, startAt,
                        reservedAt, imageIds, replyMessageIds, status)
};

struct UserTalkItemModel : BaseModel {
  std::string iconIds;   // Joined by "|".
  std::string themeIds;  // Joined by "|".
  OSTREL_DERIVED_FIELDS(UserTalkItemModel, BaseModel, iconIds, themeIds)
};

struct UserTalkThemeModel : BaseModel {
  int masterId = 0;
  OSTREL_DERIVED_FIELDS(UserTalkThemeModel, BaseModel, masterId)
};

}  // namespace ostrel
