// The panel of event lives: the songs of the first event that can be played, on their main stages.
#pragma once

#include "data/master/quest_tables.h"
#include "music/select/quest_music_list_base_controller.h"

namespace ostrel {

class QuestMusicListEventController : public QuestMusicListBaseController {
  OSTREL_COMPONENT(QuestMusicListEventController, QuestMusicListBaseController)

 public:
  void Initialize(ContextPtr context) override;
  void Show(float inAnimationDelay);

 private:
  std::optional<QuestStageMasterData> GetQuestStageMasterData() const override;
  void UpdateSelectedMusicInfo() override;

  void InitializeMusicList(int initShowChapterId);
  void UpdateMusicDetailView();
  void OnClickDifficult(int id);

  // 0 when none could be played as the page opened.
  int _eventId = 0;
  DtoPtr<DTOQuestMainStage> _dtoQuestMainStage;
};

}  // namespace ostrel
