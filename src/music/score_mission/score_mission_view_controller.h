// The chain of score missions, the last on top. It can first celebrate those just achieved.
#pragma once

#include <functional>
#include <vector>

#include "music/music_presentations.h"
#include "music/score_mission/score_mission_cell.h"
#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class ScoreMissionViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(ScoreMissionViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/views/scoremission/scoremissionviewcontent_prefab";

  struct InitData {
    // It needs `clearIds`, in the order of the chain.
    bool isClearAnimation = false;
    std::vector<int> clearIds;
    Rows<RewardModel> reward;
    ChangeSelectedMusic changeSelectedMusic;
    std::function<void()> onCloseRewardPopup;
    std::function<void()> onClose;
  };

  void Initialize(InitData initData);

 private:
  using Records = std::vector<ScoreMissionCell::Data>;

  Task<> OnShow();
  Task<> ClearAnimation();
  Records MakeRecords();
  void InitializeNormal(Records list);
  Task<> InitializeAnimation(Records list);
  void Animate(ScoreMissionCell::Data& record);
  Task<> ShowRewards();
  Task<> ShowFirstTransitionTips();

  void OnClickChallenge(const DTOScoreMissionDetail& master);
  void OnClickHelp();
  void OnClickClose();

  Ref<ScrollRectView> _scrollRectView;
  Ref<Node> _touchBlock;
  // In milliseconds: between two missions' animations, and after the last.
  int _clearAnimationInterval = 0;
  int _clearEndDelay = 0;
  int _openEndDelay = 0;
  int _tipsCategoryId = 0;

  InitData _data;
  int _clearedId = 0;
  bool _isClosed = false;
};

}  // namespace ostrel
