// Opens the last page before a live, on which its deck is confirmed.
#pragma once

#include <optional>

#include "data/master/quest_records.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct QuestDeckSceneContext : BaseUISceneContext {
  int deckNo = 0;  // 0 for the deck last used with this song. The page writes its choice back.
  AppliEnum::QuestType questType{};
  int chapterId = 0;
  int musicId = 0;
  int version = 0;
  QuestStageMasterData questStageMaster;
  std::optional<EventLiveData> eventLiveData;  // Only for an event live.
};

class QuestDeckScheduler : public BaseChangeSceneTaskScheduler<QuestDeckSceneContext> {
 public:
  static constexpr char kPage[] = "misc/prefabs/page/quest/deck/quest_deck_content_prefab";

  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

}  // namespace ostrel
