// Opens the profile page: the player's own, or with `targetPlayerId` another player's.
#pragma once

#include <string>

#include "data/api/models/card_models.h"
#include "data/api/models/challenge_models.h"
#include "data/api/models/guild_models.h"
#include "data/api/models/quest_models.h"
#include "data/api/models/story_models.h"
#include "data/api/models/user_models.h"
#include "shell/page/base_task_object.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct ProfileTopSceneContext : BaseUISceneContext {
  std::string targetPlayerId;  // Empty for the player's own.
  Row<UserModel> user;
  Rows<UserCardModel> userCardList;
  int profileUserCardCount = 0;
  Rows<UserMemberModel> userMemberList;
  Rows<UserMusicModel> userMusicList;
  Rows<UserStoryMainModel> userStoryMainList;
  Rows<UserMemberVoiceModel> userMemberVoiceList;
  Row<UserChallengeAchievementModel> userChallengeAchievement;  // Null without any.
  Row<GuildModel> guild;                                        // Null outside a circle.
};

// Loads the profile, and the circle that its player belongs to.
class ProfileTopTask : public SceneTask<ProfileTopSceneContext> {
  Task<> Run() override;
};

class ProfileTopScheduler : public BaseChangeSceneTaskScheduler<ProfileTopSceneContext> {
 public:
  static constexpr char kPage[] = "misc/prefabs/page/profile/top/profile_top_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }

 protected:
  void Init() override { AddTask<ProfileTopTask>(); }
};

// The emblem page edits one of the two places: 1, or any other number for the second.
struct ProfileEmblemSceneContext : BaseUISceneContext {
  int editEmblemNumber = 1;
};

// The page sends nothing as it opens.
class ProfileEmblemScheduler : public BaseChangeSceneTaskScheduler<ProfileEmblemSceneContext> {
 public:
  static constexpr char kPage[] = "misc/prefabs/page/profile/emblem/profile_emblem_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

// The page of documents and of the currency's history.
class OtherPageScheduler : public BaseChangeSceneTaskScheduler<> {
 public:
  static constexpr char kPage[] = "misc/prefabs/page/other/other_main_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

}  // namespace ostrel
