// The calendar of a login bonus: a grid of weeks, or a strip that scrolls sideways.
#pragma once

#include <functional>

#include "data/master/login_bonus_tables.h"
#include "engine/scene/component.h"
#include "mypage/login_bonus/reward_strip.h"

namespace ostrel {

class BaseRichText;
class LoginBonusRewardCell;
class RowLayout;
class ScrollRect;

class LoginBonusRewards : public Component {
  OSTREL_COMPONENT(LoginBonusRewards, Component)

 public:
  // A bonus's `rewardViewType`: the grid, the strip, and one without a layout.
  enum class View { Type1 = 1, Type2, Type3 };

  // `onAnimationEnd` runs when the stamp has landed on the day `totalLogin`.
  void Initialize(const DTOLoginBonus& bonus, int totalLogin, std::function<void()> onAnimationEnd);
  // Until then the strip cannot be moved.
  void OncallbackEndStamp();
  // What a tap on the calendar does where no reward lies.
  void SetOnClickSpace(std::function<void()> onClickSpace) {
    _onClickSpace = std::move(onClickSpace);
  }

 private:
  static constexpr float DayLabelMargin = 10;
  // From this day on, the strip starts scrolled towards today.
  static constexpr int DayScroll = 4;
  static constexpr float ChackMargin = 0.01f;
  static constexpr std::string_view PeriodFormat = "{0}〜{1}";
  static constexpr std::string_view PeriodDateFormat = "yyyy/MM/dd";

  void Update() override { UpdateArrowButton(); }
  void InitializeType1(const DTOLoginBonus& bonus);
  void InitializeType2(const DTOLoginBonus& bonus);
  void AddCell(const Ref<Node>& parent, const DTOLoginBonusReward& reward, int daysUnderBand);
  float CellWidth() const;
  void UpdateArrowButton();
  void OnClickArrowLeft();
  void OnClickArrowRight();
  void OnClickSpace();
  void SlideTo(float x);

  Ref<Node> _type1Obj;
  Ref<Node> _type2Obj;
  Ref<Node> _rewards;
  Ref<Node> _contentParent;
  Ref<Node> _periodObj;
  Ref<BaseRichText> _periodText;
  Ref<ScrollRect> _rewardListScroll;
  Ref<RowLayout> _rewardListLayout;
  Ref<Node> _arrowLeftButtonObj;
  Ref<Node> _arrowRightButtonObj;
  Ref<LoginBonusRewardCell> _rewardCellPrefab;

  int _totalLogin = 0;
  std::function<void()> _onAnimationEnd;
  std::function<void()> _onClickSpace;
  RewardStrip _strip;
  bool _isStampEnd = false;
};

}  // namespace ostrel
