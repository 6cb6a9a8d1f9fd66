// Opens the pages on which stories are chosen: the story top, the episodes of a chapter of the main
// story, the map of its chapters, and the member stories.
#pragma once

#include "shell/page/scene_scheduler.h"

namespace ostrel {

class StoryTopScheduler : public BaseChangeSceneTaskScheduler<> {
 public:
  static constexpr char kPage[] = "misc/prefabs/page/story/top/story_top_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

struct StoryEpisodeListSceneContext : BaseUISceneContext {
  // Both 0: the page shows the chapter that the player has reached.
  int partId = 0;
  int chapterId = 0;
};

class StoryEpisodeListScheduler
    : public BaseChangeSceneTaskScheduler<StoryEpisodeListSceneContext> {
 public:
  static constexpr char kPage[] =
      "misc/prefabs/page/story/episode_list/story_episode_list_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

struct StoryChapterListSceneContext : BaseUISceneContext {
  int partId = 0;
  int chapterId = 0;
};

class StoryChapterListScheduler
    : public BaseChangeSceneTaskScheduler<StoryChapterListSceneContext> {
 public:
  static constexpr char kPage[] =
      "misc/prefabs/page/story/chapter_list/story_chapter_list_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

class StoryMemberTopScheduler : public BaseChangeSceneTaskScheduler<> {
 public:
  static constexpr char kPage[] =
      "misc/prefabs/page/story/member/top/story_member_top_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

struct StoryMemberEpisodeListSceneContext : BaseUISceneContext {
  int memberId = 0;
};

class StoryMemberEpisodeListScheduler
    : public BaseChangeSceneTaskScheduler<StoryMemberEpisodeListSceneContext> {
 public:
  static constexpr char kPage[] =
      "misc/prefabs/page/story/member/episode_list/story_member_episode_list_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

}  // namespace ostrel
