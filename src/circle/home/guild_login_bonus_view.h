// What the circle gave on this visit: the circle's rank, one icon for each reward brought in one
// by one, and the stamp that marks them received. A tap then closes it.
#pragma once

#include <functional>
#include <vector>

#include "data/api/models/reward_models.h"
#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class AnimationController;
class Animator;
class IconUnitComponent;
class Image;

class GuildLoginBonusRewardCell : public Component {
  OSTREL_COMPONENT(GuildLoginBonusRewardCell, Component)

 public:
  void Initialize(const RewardModel& reward);
  Ref<Node> IconAnimator() const { return _iconAnimator; }
  Ref<AnimationController> IconAnimationController() const { return _iconAnimationController; }

 private:
  Ref<IconUnitComponent> _icon;
  // Holds the entrance, and stays hidden until it plays.
  Ref<Node> _iconAnimator;
  Ref<AnimationController> _iconAnimationController;
};

class GuildLoginBonusPrefabViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(GuildLoginBonusPrefabViewController, BasePrefabViewController)

 public:
  // `onEnd` runs once, however the view closes.
  Task<> Initialize(Rows<RewardModel> rewards, std::function<void()> onEnd);
  void OnClickClose();

  bool IsPlayingAnimation() const { return isPlayingAnimation; }

 protected:
  Task<> OnCreate() override;

 private:
  Task<> PlayRewards();
  void RunEnd();

  Ref<AnimationController> _loginBonusAnimationController;
  Ref<Image> _rankIconImage;
  Ref<Node> _rewardParent;
  Ref<GuildLoginBonusRewardCell> _rewardCellPrefab;
  Ref<AnimationController> _getIconAnimationController;
  float _getIconWait = 0.6f;
  Ref<Node> _touchMaskObj;

  std::function<void()> _onEnd;
  bool isPlayingAnimation = false;
  std::vector<Ref<GuildLoginBonusRewardCell>> _rewardCells;
};

}  // namespace ostrel
