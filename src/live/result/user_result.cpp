/*
 * Fills the result page in two steps and then plays it as one sequence. Initialize stores the
 * context and shows the level and the experience. DropDataSetting then reads the server's answer
 * for coins and drops; it must come second, since bonus items need the stored context and
 * Initialize sets the coins back to 0. UserResultAnimation runs the gauge, then the level-up view
 * if the level rose, then the bonus items, awaiting each before the next, and calls the end
 * callback last.
 */
#include "live/result/user_result.h"

#include <algorithm>

#include "data/common/appli_const.h"
#include "data/rules/user_util.h"
#include "engine/core/completion_source.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "live/result/drop_item.h"
#include "live/result/level_gauge.h"
#include "live/result/user_level_up_view_controller.h"
#include "shell/view/appli_ui_view_manager.h"
#include "widgets/gauge/common_gauge.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using AppliEnum::ReasonType;

// Holds only while the medal reasons stay adjacent in the enum, from QUEST_GOLD to QUEST_BRONZE.
// GetQuestBonusColor counts on the same order.
bool IsBonus(ReasonType reason) {
  return reason >= ReasonType::QUEST_GOLD && reason <= ReasonType::QUEST_BRONZE;
}

bool IsQuestReward(ReasonType reason) {
  return IsBonus(reason) || reason == ReasonType::QUEST_DROP;
}

// 0 gold, 1 silver, 2 bronze.
int GetQuestBonusColor(ReasonType reason) {
  return static_cast<int>(reason) - static_cast<int>(ReasonType::QUEST_GOLD);
}

// What the live really brought, as the server counted it, whatever the kind of live and its boost,
// and no more than the top level holds.
int GainedExperience(const IngameResultSceneContext& result) {
  return std::max(result._userModel->experience - result._prevUserModel->experience, 0);
}

}  // namespace

OSTREL_REGISTER(UserResult, _userRank, _getRankExp, _getCoin, _expGauge, _dropItem, _iconParent,
                _bonusParent, _noDrops, _noBonus, _dropAnimationTime);

Task<> UserResult::Initialize(ContextPtr context, int /*musicId*/, bool isEvent) {
  _context = std::move(context);
  _isEvent = isEvent;
  _getRankExp->SetActive(_context->IsSuccess());
  _getCoin->SetActive(_context->IsSuccess());
  _userRank->SetText(_context->_userModel->level);
  _getRankExp->SetFormatText("+{0}", GainedExperience(*_context));
  // Until an answer says otherwise, as when the report was refused, the live brought no coins.
  _getCoin->SetFormatText("+{0}", 0);
  return {};
}

void UserResult::DropDataSetting(const QuestEndResponse& response) {
  std::int64_t coins = 0;
  for (const auto& reward : response.reward) {
    // Coins are summed whatever their reason, so a reward can count here and also appear as a
    // drop. Rewards of 300 and 200 coins show +500.
    if (reward->masterId == AppliConst::ITEM_COIN_ID) coins += reward->number;
    if (IsQuestReward(static_cast<ReasonType>(reward->reasonId))) AddDrop(*reward);
  }
  _getCoin->SetFormatText("+{0}", coins);
}

void UserResult::AddDrop(const RewardModel& reward) {
  const auto reason = static_cast<ReasonType>(reward.reasonId);
  const IconUnitComponent::Data icon{
      .rewardType = RewardType::ITEM, .masterId = reward.masterId, .count = reward.number};
  // A plain drop goes to its row and is finished, while a bonus item is also kept in
  // _dropBonusItemList for BonusItemOpen to open later.
  if (!IsBonus(reason)) {
    _noDrops->SetActive(false);
    Clone(_dropItem, _iconParent)->SetIcon(icon);
    return;
  }
  _noBonus->SetActive(false);
  const Ref<DropItem> item = Clone(_dropItem, _bonusParent);
  if (_isEvent) item->ShowEventIcon();
  item->SetTreasureBonusIcon(_context->_bonusSprites.at(GetQuestBonusColor(reason)));
  item->SetBonusIcon(icon);
  _dropBonusItemList.push_back(item);
}

Task<> UserResult::UserResultAnimation() {
  co_await UserExpGaugeAnim();
  if (_context->_prevUserModel->level < _context->_userModel->level) {
    co_await ShowUserLevelUpAnimation();
  }
  co_await BonusItemOpen();
  if (_endCallBack) _endCallBack();
}

Task<> UserResult::UserExpGaugeAnim() {
  const UserModel& before = *_context->_prevUserModel;
  const UserModel& after = *_context->_userModel;
  const UserUtil::ExpData progress = UserUtil::GetExpData(&after);
  // The gauge starts from the state before the live. A player who had no experience starts empty,
  // without a lookup.
  _expGauge->SetValue(before.experience == 0 ? 0 : ExpFill(UserUtil::GetExpData(&before)));
  if (before.experience == after.experience) {
    if (before.level == progress.maxLevel) _expGauge->SetText("MAX");
    co_return;
  }
  // With needExp 500 and exp 120 the text reads あと380. It is set before the gauge runs, so it
  // shows the final state from the start.
  _expGauge->SetText(Format("あと{0}", progress.needExp - progress.exp));
  co_await RunLevelGauge(_expGauge, {.fromLevel = before.level,
                                     .toLevel = after.level,
                                     .topLevel = progress.maxLevel,
                                     .endFill = ExpFill(progress)});
}

Task<> UserResult::ShowUserLevelUpAnimation() {
  const CompletionSource<> closed;
  const auto context = std::make_shared<UserLevelUpViewController::Context>();
  context->level = _context->_userModel->level;
  context->afterStamina = _context->_userModel->stamina;
  context->onClose = [closed] { closed.SetResult(); };
  co_await OpenView(UserLevelUpViewController::kPrefab, context);
  // The view completes this through onClose as it closes, so the bonus items wait until the
  // celebration is over. Without that call the sequence would stop here.
  co_await closed.GetTask();
}

Task<> UserResult::BonusItemOpen() {
  std::vector<Task<>> openings;
  for (const Ref<DropItem>& item : _dropBonusItemList) {
    co_await Delay(_dropAnimationTime, DestroyToken());
    // Kept and not awaited here, so that the next item waits for the delay and not for this item's
    // animation. WhenAll then holds the sequence until the last one has ended.
    openings.push_back(item->OpenAnimation());
  }
  co_await WhenAll(std::move(openings));
}

}  // namespace ostrel
