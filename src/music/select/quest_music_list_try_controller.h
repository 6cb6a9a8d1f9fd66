// The panel of challenge lives, which has no songs yet.
#pragma once

#include "music/select/quest_music_list_base_controller.h"

namespace ostrel {

class QuestMusicListTryController : public QuestMusicListBaseController {
  OSTREL_COMPONENT(QuestMusicListTryController, QuestMusicListBaseController)

 public:
  void Show();

 private:
  std::optional<QuestStageMasterData> GetQuestStageMasterData() const override { return {}; }
  void UpdateSelectedMusicInfo() override {}
};

}  // namespace ostrel
