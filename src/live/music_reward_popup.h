// The goals of a song at each difficulty, and how far the player has come:
//
//   ShowPopup<MusicRewardPopup>(musicId, difficulty);
#pragma once

#include <optional>
#include <vector>

#include "data/api/models/quest_models.h"
#include "live/music_pre_data.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class MusicRewards;
class TabController;

class MusicRewardPopup : public BasePopup {
  OSTREL_COMPONENT(MusicRewardPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/musicingameresult/musicrewardpopup_prefab";

  // With `preData`, the goals that the last live has reached are stamped one after another.
  Task<> Initialize(int musicId, int selectDifficult, std::optional<MusicPreData> preData = {});
  // Leaves no way to close the popup, until the caller shows a button again.
  void SetHideButtonType();
  // `action` runs after the stamps, each time that a tab has been filled.
  void EndAnimationCallBack(Callback action) { _endAnimation = std::move(action); }

 private:
  void InitializeTab();
  void TabChange(int index);
  Task<> RefreshReward();

  // Combo, score and clear count.
  std::vector<Ref<MusicRewards>> _musicRewards;
  Ref<TabController> _tabController;
  Ref<Node> _rewardParent;
  Ref<Node> _tabParent;

  int _musicId = 0;
  // The difficulty that is shown, and the one that the popup was opened for.
  int _difficult = 1;
  int _selectDifficult = 1;
  Rows<UserMusicModel> _musicUserDataList;
  std::optional<MusicPreData> _preData;
  Callback _endAnimation;
};

}  // namespace ostrel
