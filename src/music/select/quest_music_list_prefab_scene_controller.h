// The music select page: a tab for each kind of live over that kind's panel. Every live starts
// here, and comes back here.
#pragma once

#include <array>
#include <memory>

#include "data/common/appli_enum/lives.h"
#include "music/select/quest_type_cell.h"
#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class AnimationController;
class BaseButton;
class BaseFocusOnScrollView;
class QuestMusicListDailyController;
class QuestMusicListEventController;
class QuestMusicListMainController;
class QuestMusicListTryController;
class QuestMusicListBaseController;
struct QuestMusicListSceneContext;

class QuestMusicListPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(QuestMusicListPrefabSceneController, BasePrefabSceneController)

 public:
  // Opens the score missions.
  Task<> OnClickChallenge();
  // Shows a song on the main list.
  void ShowMainMusic(int musicId, int difficult);

 private:
  Task<> OnCreate() override;
  Task<> PlayBgm() override;

  std::array<QuestMusicListBaseController*, 4> Panels() const;
  void InitializeQuestTypeList(int initShowQuestTypeId);
  // -1 for a kind that has no tab.
  int TabOf(int questTypeId) const;
  void SetQuestTypeSelect();
  void ShowSelctedTypeContent(int musicId, int difficult);
  void OnChangeQuestType(int index);
  void OnClickQuestType(const QuestTypeCell::Data& data);
  Task<> ShowPerformance();
  Task<> ScoreMissionClear();
  Task<> OriconRanking();
  void AllowPlayMusic();

  Ref<AnimationController> _questTypeSelectAnimCtrl;
  Ref<AnimationController> _questTypeArrowAnimCtrl;
  Ref<BaseFocusOnScrollView> _questTypeScrollView;
  Ref<BaseRichText> _textQuestType;
  Ref<QuestMusicListMainController> _questMusicListMainController;
  Ref<QuestMusicListDailyController> _questMusicListDailyController;
  Ref<QuestMusicListTryController> _questMusicListTryController;
  Ref<QuestMusicListEventController> _questMusicListEventController;
  Ref<BaseButton> _scoreMissionButton;

  std::shared_ptr<QuestMusicListSceneContext> _context;
  DtoVector<DTOQuestType> _tabs;
  int _questTypeId = static_cast<int>(AppliEnum::QuestType::MAIN);
  bool _isFirstShow = true;
};

}  // namespace ostrel
