// The panel of daily lives: today's songs with their rewards, and the plays that are left.
#pragma once

#include "data/master/quest_tables.h"
#include "music/select/quest_music_list_base_controller.h"

namespace ostrel {

struct DTOShopQuest;

class QuestMusicListDailyController : public QuestMusicListBaseController {
  OSTREL_COMPONENT(QuestMusicListDailyController, QuestMusicListBaseController)

 public:
  void Initialize(ContextPtr context) override;
  // Needs Initialize first, as the list opens at the chapter given in the context.
  void Show(float inAnimationDelay);
  int TipsCategoryId() const { return _tipsCategoryId; }

  Task<> OnClickRecover();

 private:
  // Empty when the chapter has no stage at this difficulty or the song has no chart for it.
  std::optional<QuestStageMasterData> GetQuestStageMasterData() const override;
  void UpdateSelectedMusicInfo() override;
  void UpdateStartButton() override;
  void InAnimationOfDetails() override;

  void InitializeMusicList(int initShowChapterId);
  void UpdateMusicDetailView();
  void UpdateMainRewardInfo();
  void OnClickDifficult(int id);

  Task<> PerformanceOnPageShow();
  Task<> FirstTransitionTips();
  void TodayMusicAnnounce();
  Task<> ShowTodayMusic();

  // Runs as the callback of the selection popup, and in turn hands ShowRecoverSuccessPopup to the
  // confirming one.
  Task<> ShowConfirmPopup(DtoPtr<DTOShopQuest> master);
  Task<> ShowRecoverSuccessPopup(int countBefore, int countAfter, int currencyBefore,
                                 int currencyAfter);

  Ref<Node> _remainCountObj;
  Ref<BaseRichText> _textRemainCount;
  Ref<BaseButton> _buttonRecover;
  Ref<AnimationController> _mainRewardAnimCtrl;
  Ref<AnimationController> _playInfoAnimCtrl;
  Ref<Node> _mainRewardFrame;
  std::vector<Ref<IconUnitComponent>> _rewardIconUnitList;
  int _tipsCategoryId = 0;

  // Belongs to the selected chapter and difficulty; UpdateMusicDetailView renews it whenever
  // either changes.
  DtoPtr<DTOQuestDailyStage> _dtoQuestDailyStage;
  // Only shown, as the second number of the remaining count. Whether a play is left is asked of
  // the store.
  int _limitCount = 0;
  // True from the start of ShowTodayMusic until its view calls back.
  bool _isTodayMusicAnimating = false;
};

}  // namespace ostrel
