// Opens the page on which a kind of live, a song and its difficulty are chosen.
#pragma once

#include <vector>

#include "data/api/models/reward_models.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct QuestMusicListSceneContext : BaseUISceneContext {
  // What to select first; 0 leaves the choice to the page. It writes its selection back.
  int questTypeId = 0;
  int chapterId = 0;
  int difficult = 0;
  int versionId = 0;

  // What the page presents on arrival, as its tasks have learnt from the server.
  bool isOriconRankingAnimation = false;
  std::vector<int> scoreMissionClearIds;
  Rows<RewardModel> reward;
  // Filled by the page.
  std::vector<int> newMusicIds;
};

class QuestMusicListScheduler : public BaseChangeSceneTaskScheduler<QuestMusicListSceneContext> {
 public:
  static constexpr char kPage[] =
      "misc/prefabs/page/quest/music_list/quest_music_list_content_prefab";

  SceneSettingData GetSceneSettingData() const override { return {kPage}; }

 protected:
  void Init() override;
};

}  // namespace ostrel
