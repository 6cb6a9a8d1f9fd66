// The talk pages: the top, which lists the rooms, and a room with its talks.
#pragma once

#include "shell/page/base_task_object.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

class TalkTopScheduler : public BaseChangeSceneTaskScheduler<BaseUISceneContext> {
 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/talk/top/talk_top_content_prefab";

  // The swelling bubble of the talk pages comes down in front of it.
  TalkTopScheduler();
  SceneSettingData GetSceneSettingData() const override { return {kPrefab}; }

 private:
  void Init() override;
};

struct TalkRoomSceneContext : BaseUISceneContext {
  // Fetches every talk first, for an arrival banner that leads here from anywhere.
  bool processTalkTopTask = false;
  int talkRoomId = 0;
  // 0 opens the room's latest talk.
  int talkId = 0;
};

class TalkRoomScheduler : public BaseChangeSceneTaskScheduler<TalkRoomSceneContext> {
 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/talk/room/talk_room_content_prefab";

  SceneSettingData GetSceneSettingData() const override { return {kPrefab}; }

 private:
  void Init() override;
};

// Every talk of the player, and the rooms with the common keys.
class TalkTopTask : public SimpleTask {
  Task<> Run() override;
};

class TalkRoomTask : public SimpleTask {
 public:
  explicit TalkRoomTask(int talkRoomId) : _talkRoomId(talkRoomId) {}

 private:
  Task<> Run() override;

  int _talkRoomId = 0;
};

}  // namespace ostrel
