// The missions page: the daily, weekly and guide missions, the special pass and the achievements,
// one tab each, with a badge on every tab that holds something to receive. Only the tab shown first
// is built as the page opens.
#pragma once

#include <string>
#include <vector>

#include "data/common/challenge_type.h"
#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class BaseChallengeTopContent;
class ChallengeTopAchievementContent;
class ChallengeTopCommonContent;
class ChallengeTopSpecialContent;
class TabController;
struct ChallengeTopSceneContext;

class ChallengeTopPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(ChallengeTopPrefabSceneController, BasePrefabSceneController)

 public:
  // SPECIAL 1, ACHIEVEMENT 2, any other kind the first tab.
  static int GetTabIndex(ChallengeDataUtil::ChallengeType type);

  void OnClickTab(int index);
  void UpdateBadge();

 private:
  Task<> OnCreate() override;
  Task<> ShowTabWhenBuilt(int index, Task<> built);
  void ShowTab(int index);

  Ref<TabController> _tabController;
  std::string _tabNameCommon = "ミッション";
  std::string _tabNameSpecial = "スペシャル";
  std::string _tabNameAchievement = "アチーブメント";
  Ref<ChallengeTopCommonContent> _commonContent;
  Ref<ChallengeTopSpecialContent> _specialContent;
  Ref<ChallengeTopAchievementContent> _achievementContent;
  std::vector<Ref<BaseChallengeTopContent>> _contentList;
  std::shared_ptr<ChallengeTopSceneContext> _context;
  int _chosenIndex = 0;
};

}  // namespace ostrel
