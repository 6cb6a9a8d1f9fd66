/*
 * Plays the login bonus in a fixed order and reports its end to the opener once. Initialize loads
 * the rank picture and clones the reward cells, then starts the opening animation, whose end
 * starts PlayRewards; that brings in the icons one by one and then the stamp. `isPlayingAnimation`
 * is set from the opening animation to the end of the stamp, and a tap cannot close the view
 * during that time.
 */
#include "circle/home/guild_login_bonus_view.h"

#include "data/stores/guild_stores.h"
#include "engine/anim/animator.h"
#include "engine/core/completion_source.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/loaders/page_loaders.h"
#include "widgets/animation_controller.h"
#include "widgets/icon/icon_unit_component.h"

namespace ostrel {

OSTREL_REGISTER(GuildLoginBonusRewardCell, _icon, _iconAnimator, _iconAnimationController);
OSTREL_REGISTER(GuildLoginBonusPrefabViewController, _loginBonusAnimationController, _rankIconImage,
                _rewardParent, _rewardCellPrefab, _getIconAnimationController, _getIconWait,
                _touchMaskObj, OnClickClose);

void GuildLoginBonusRewardCell::Initialize(const RewardModel& reward) {
  _icon->SetData({.rewardType = static_cast<RewardType>(reward.type),
                  .masterId = reward.masterId,
                  .count = reward.number,
                  .isShowCount = true});
  _iconAnimator->SetActive(false);
}

Task<> GuildLoginBonusPrefabViewController::OnCreate() {
  _loginBonusAnimationController->GetNode().SetActive(false);
  _getIconAnimationController->GetNode().SetActive(false);
  _touchMaskObj->SetActive(false);
  co_return;
}

Task<> GuildLoginBonusPrefabViewController::Initialize(Rows<RewardModel> rewards,
                                                       std::function<void()> onEnd) {
  _onEnd = std::move(onEnd);
  // The back key closes a view without a word to its opener, and the notices wait for this.
  SetCloseAction(Bind(this, [this](Status) { RunEnd(); }));
  const auto circle = ServerData::userGuild->GuildInfo();
  // Falls back to level 0 when the store has no circle.
  co_await LoaderGuild::LoadImageRank(circle ? circle->levelId : 0, _rankIconImage);
  _rewardCells.clear();
  for (const auto& reward : rewards) {
    const auto cell = Clone(_rewardCellPrefab, _rewardParent);
    cell->GetNode().SetActive(true);
    cell->Initialize(*reward);
    _rewardCells.push_back(cell);
  }
  isPlayingAnimation = true;
  _loginBonusAnimationController->AnimationStart(Bind(this, [this] { PlayRewards(); }));
}

Task<> GuildLoginBonusPrefabViewController::PlayRewards() {
  // This callback is what started the method, so it is cleared before another end of the animation
  // could start it again.
  _loginBonusAnimationController->SetEndCallback({});
  for (const auto& cell : _rewardCells) {
    if (!cell) continue;
    const CompletionSource<> entered;
    cell->IconAnimator()->SetActive(true);
    // The captured copy shares its state with `entered`, so completing it resumes the wait below.
    // With three rewards the second icon starts only after the first has finished.
    cell->IconAnimationController()->AnimationStart(Bind(this, [this, entered] {
      if (isPlayingAnimation) entered.SetResult();
    }));
    co_await entered.GetTask();
  }
  co_await Delay(_getIconWait);
  const CompletionSource<> stamped;
  _getIconAnimationController->GetNode().SetActive(true);
  _getIconAnimationController->AnimationStart("stamp_slow", [stamped] { stamped.SetResult(); });
  co_await stamped.GetTask();
  // Cleared only here, after the stamp; from now on OnClickClose goes through.
  isPlayingAnimation = false;
  _touchMaskObj->SetActive(true);
}

void GuildLoginBonusPrefabViewController::RunEnd() {
  // The exchange empties `_onEnd` before the call. OnClickClose runs this and then Close, whose
  // close action leads here again; the second run finds nothing to call.
  if (const auto onEnd = std::exchange(_onEnd, nullptr)) onEnd();
}

void GuildLoginBonusPrefabViewController::OnClickClose() {
  if (isPlayingAnimation) return;
  RunEnd();
  Close(Status::SUCCESS_CLOSE);
}

}  // namespace ostrel
