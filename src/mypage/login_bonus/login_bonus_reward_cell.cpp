/*
 * Draws one day of the calendar and stamps it. `Initialize` compares the cell's day with the login
 * count: past days get a resting stamp, today's is played after a delay, and later days get none.
 * Once today's stamp has landed it is moved under the icon, and only then is the callback told.
 */
#include "mypage/login_bonus/login_bonus_reward_cell.h"

#include "data/rules/data_convert_util.h"
#include "engine/core/bind.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "widgets/animation_controller.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(LoginBonusRewardCell, _dayText, _iconUnit, _normalObj, _pickupObj,
                _getIconAnimationController, _stampStartTime);

void LoginBonusRewardCell::Initialize(const DTOLoginBonusReward& loginBonus, int totalLogin,
                                      float labelWidth, std::function<void()> callback) {
  _callback = std::move(callback);
  _getIconAnimationController->SetActive(loginBonus.day < totalLogin);
  // With a `totalLogin` of 5, days 1 to 4 rest in "stay", day 5 plays its stamp and day 6 shows
  // nothing.
  if (loginBonus.day < totalLogin) {
    ChangeParentStamp();
    _getIconAnimationController->SetTrigger("stay");
  } else if (loginBonus.day == totalLogin) {
    PlayStamp();
  }

  _dayText->SetFormatText(DayFormat, loginBonus.day);
  _pickupObj->SetActive(loginBonus.isPickup != 0);
  _normalObj->SetActive(loginBonus.isPickup == 0 && labelWidth > 0);
  // Only the width is set; the height stays as the prefab has it.
  _normalObj->SetSizeDelta({labelWidth, _normalObj->SizeDelta().y});
  SetIconUnitImage(loginBonus);
}

Task<> LoginBonusRewardCell::PlayStamp() {
  // The wait is tied to the life of the cell, as the card may be gone before it ends.
  co_await Delay(_stampStartTime, DestroyToken());
  _getIconAnimationController->AnimationStart("stamp_slow",
                                              Bind(this, &LoginBonusRewardCell::OnStampLanded));
}

void LoginBonusRewardCell::OnStampLanded() {
  ChangeParentStamp();
  // Called without a test, so `Initialize` must be given a callable function.
  _callback();
}

void LoginBonusRewardCell::ChangeParentStamp() {
  _getIconAnimationController->GetNode().SetParent(&_iconUnit->GetNode(), true);
}

// Only the day's first reward is shown.
void LoginBonusRewardCell::SetIconUnitImage(const DTOLoginBonusReward& loginBonus) {
  const auto rewards = DataConvertUtil::RewardList(loginBonus.rewards, true).rewardList;
  // A day without rewards leaves the icon as the prefab has it.
  if (rewards.empty()) return;
  const auto& first = rewards.front();
  _iconUnit->SetData(
      {.rewardType = first.rewardType, .masterId = first.masterId, .count = first.number});
}

}  // namespace ostrel
