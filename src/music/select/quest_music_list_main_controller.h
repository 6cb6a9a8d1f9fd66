// The panel of main lives: every open song on a wheel that loops, with sorting, filters and
// unlocking.
#pragma once

#include "data/master/quest_tables.h"
#include "music/select/quest_music_list_base_controller.h"

namespace ostrel {

class QuestMainPlayInfoUnit;
class SwitchingButton;

class QuestMusicListMainController : public QuestMusicListBaseController {
  OSTREL_COMPONENT(QuestMusicListMainController, QuestMusicListBaseController)

 public:
  void Initialize(ContextPtr context) override;
  // `musicId` and `difficult` are 0 when the page has no song to point at.
  void Show(float inAnimationDelay, int musicId, int difficult);

  Task<> OnClickSort();
  Task<> OnClickFilter();
  void OnClickOrder();
  void OnClickRandom();
  Task<> OnClickRanking();

 private:
  // What happens when the filters hide the chapter that is to be selected.
  enum class IfHidden { ResetFilter, SelectFirst };

  std::optional<QuestStageMasterData> GetQuestStageMasterData() const override;
  void UpdateSelectedMusicInfo() override;
  bool IsPlayEnable() const override;
  void InAnimationOfDetails() override;

  int ChapterToShow(int musicId) const;
  void PointAt(int musicId, int difficult);
  void InitializeMusicList(int initShowChapterId);
  void UpdateMusicList(int initShowChapterId, IfHidden ifHidden);
  void Rearrange(IfHidden ifHidden);
  MusicCell::DataPtr MakeMainCellData(int chapterId, int musicId) const;
  void UpdateSwitchingButtons();
  void UpdateMusicDetailView();
  void OnClickDifficult(int id);
  Task<> OnClickSelectedMusic(MusicCell::DataPtr data);
  Task<> ReleaseMusic(int musicId, int versionId);
  Task<> ShowMusicreleaseAnimation(int musicId);

  Ref<QuestMainPlayInfoUnit> _playInfoUnit;
  Ref<SwitchingButton> _sortSwitching;
  Ref<SwitchingButton> _filterSwitching;
  Ref<SwitchingButton> _orderSwitching;
  Ref<BaseButton> _rankingButton;
  DtoPtr<DTOQuestMainStage> _dtoQuestMainStage;
};

}  // namespace ostrel
