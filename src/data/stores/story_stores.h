// The stores of the player's progress in the story and in the talk rooms.
#pragma once

#include <string>
#include <vector>

#include "data/api/models/story_models.h"
#include "data/stores/base_local_data.h"
#include "data/stores/server_data.h"

namespace ostrel {

// One row per part and chapter.
class UserStoryMain : public BaseLocalData<UserStoryMainModel> {
 public:
  // Never null: a chapter not reached yet has empty lists, and is not stored.
  Row<UserStoryMainModel> GetByPartChapter(int partId, int chapterId);
  // The furthest chapter, or null.
  Row<UserStoryMainModel> GetLatestModel();
  Row<UserStoryMainModel> GetLatestModelByPart(int partId);
  bool IsReleasePart(int partId) { return GetLatestModelByPart(partId) != nullptr; }
};

class UserTalkRoom : public PublishingLocalData<UserTalkRoomModel, &UserTalkRoomModel::talkRoomId> {
};

class UserTalk : public PublishingLocalData<UserTalkModel, &UserTalkModel::talkId> {
 public:
  std::vector<int> GetReplyMessageIds(int talkId);
  std::vector<std::string> GetImageIds(int talkId);
};

// The talk icons and themes that the player owns.
class UserTalkItem : public BaseLocalData<UserTalkItemModel> {
 public:
  std::vector<int> GetIconIds();
  std::vector<int> GetThemeIds();
};

}  // namespace ostrel
