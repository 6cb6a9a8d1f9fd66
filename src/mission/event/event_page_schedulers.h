// The pages of one "basic" event beyond its top page, and the event album.
#pragma once

#include "mission/base_event_scene_context.h"
#include "shell/page/base_task_object.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

// Adds nothing to the event id it inherits, but its own type ties the scheduler to the page, which
// asks for its context by this type.
struct EventBasicRewardSceneContext : BaseEventSceneContext {};

// Has no Init of its own and so adds no loading task. The page reads the stores when it is
// created.
class EventBasicRewardScheduler
    : public BaseChangeSceneTaskScheduler<EventBasicRewardSceneContext> {
 public:
  static constexpr char kPage[] =
      "misc/event/basic/common/prefabs/page/reward/event_basic_reward_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

struct EventBasicRankingSceneContext : BaseEventSceneContext {};

class EventBasicRankingScheduler
    : public BaseChangeSceneTaskScheduler<EventBasicRankingSceneContext> {
 public:
  static constexpr char kPage[] =
      "misc/event/basic/common/prefabs/page/ranking/event_basic_ranking_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

// The album's top page belongs to no single event, so this context has no event id.
struct EventAlbumTopSceneContext : BaseUISceneContext {};

class EventAlbumTopScheduler : public BaseChangeSceneTaskScheduler<EventAlbumTopSceneContext> {
 public:
  static constexpr char kPage[] =
      "misc/prefabs/page/event_album/top/event_album_top_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

// Built on the general context, not the event one, and therefore declares the event id itself.
struct EventAlbumDetailSceneContext : BaseUISceneContext {
  int eventId = 0;
};

class EventAlbumDetailScheduler
    : public BaseChangeSceneTaskScheduler<EventAlbumDetailSceneContext> {
 public:
  static constexpr char kPage[] =
      "misc/prefabs/page/event_album/detail/event_album_detail_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

// The loading step of a page about one event's stories. No page has needed it yet.
class StoryEventInfoTask : public BaseTaskObject {
 public:
  // The parameter and the field share a name: the outer one is the field, which keeps the id until
  // Enter runs.
  explicit StoryEventInfoTask(int eventId) : eventId(eventId) {}
  Task<> Enter() override;

  int eventId = 0;
};

}  // namespace ostrel
