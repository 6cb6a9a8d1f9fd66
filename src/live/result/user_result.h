// The second result page: the player's experience, the coins, and the items that dropped.
#pragma once

#include <functional>
#include <vector>

#include "live/result/result_base.h"

namespace ostrel {

class BaseRichText;
class CommonGauge;
class DropItem;

class UserResult : public ResultBase {
  OSTREL_COMPONENT(UserResult, ResultBase)

 public:
  Task<> Initialize(ContextPtr context, int musicId, bool isEvent) override;
  void DropDataSetting(const QuestEndResponse& response);
  // `action` runs when the page's sequence has ended.
  void CloseCallBack(std::function<void()> action) { _endCallBack = std::move(action); }
  Task<> UserResultAnimation();

 private:
  void AddDrop(const RewardModel& reward);
  Task<> UserExpGaugeAnim();
  Task<> ShowUserLevelUpAnimation();
  Task<> BonusItemOpen();

  Ref<BaseRichText> _userRank;
  Ref<BaseRichText> _getRankExp;
  Ref<BaseRichText> _getCoin;
  Ref<CommonGauge> _expGauge;
  Ref<DropItem> _dropItem;
  Ref<Node> _iconParent;
  Ref<Node> _bonusParent;
  // Shown while their rows are empty.
  Ref<Node> _noDrops;
  Ref<Node> _noBonus;
  float _dropAnimationTime = 0.25f;

  std::vector<Ref<DropItem>> _dropBonusItemList;
  std::function<void()> _endCallBack;
  ContextPtr _context;
  bool _isEvent = false;
};

}  // namespace ostrel
