/*
 * Lays out the days of a login bonus as a grid or a strip and moves the strip. `Initialize` picks
 * the layout and makes one cell per reward row; the cell of the current day reports its stamp
 * through the callback that it was given. The owner must then call `OncallbackEndStamp`, which
 * allows dragging and the arrows. The strip's measures are taken once, after the cells are made,
 * and the arrows rely on them every frame.
 */
#include "mypage/login_bonus/login_bonus_rewards.h"

#include <algorithm>

#include "data/common/appli_const.h"
#include "data/common/appli_date_time_util.h"
#include "engine/scene/register.h"
#include "engine/ui/line_layout.h"
#include "engine/ui/scroll_rect.h"
#include "mypage/login_bonus/login_bonus_reward_cell.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr int kDaysInWeek = 7;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

OSTREL_REGISTER(LoginBonusRewards, _type1Obj, _type2Obj, _rewards, _contentParent, _periodObj,
                _periodText, _rewardListScroll, _rewardListLayout, _arrowLeftButtonObj,
                _arrowRightButtonObj, _rewardCellPrefab, OnClickArrowLeft, OnClickArrowRight,
                OnClickSpace);

void LoginBonusRewards::Initialize(const DTOLoginBonus& bonus, int totalLogin,
                                   std::function<void()> onAnimationEnd) {
  // Both are stored before the layout is built, because `AddCell` passes them on to the cells.
  _totalLogin = totalLogin;
  _onAnimationEnd = std::move(onAnimationEnd);
  const auto view = static_cast<View>(bonus.rewardViewType);
  _type1Obj->SetActive(view == View::Type1);
  _type2Obj->SetActive(view == View::Type2);
  // A view other than these two leaves both layouts off and makes no cells.
  if (view == View::Type1) InitializeType1(bonus);
  if (view == View::Type2) InitializeType2(bonus);
}

void LoginBonusRewards::OnClickSpace() {
  if (_onClickSpace) _onClickSpace();
}

void LoginBonusRewards::OncallbackEndStamp() {
  _isStampEnd = true;
  _rewardListScroll->SetDraggable(true);
}

void LoginBonusRewards::InitializeType1(const DTOLoginBonus& bonus) {
  const auto days = MasterDataAccessor::loginBonusReward.All(bonus.id);
  // The width of a row in cells: five days give a band of 5, fourteen give days 1 and 8 a band of
  // 7 each.
  const int columns = std::min(static_cast<int>(days.size()), kDaysInWeek);
  for (const auto& reward : days)
    AddCell(_rewards, *reward, reward->day % kDaysInWeek == 1 ? columns : 0);
}

void LoginBonusRewards::InitializeType2(const DTOLoginBonus& bonus) {
  using namespace AppliDateTimeUtil;
  // A beginner's bonus does not show its period.
  _periodObj->SetActive(bonus.type != AppliConst::LoginBonusType::kBeginner);
  _periodText->SetFormatText(PeriodFormat,
                             DateTimeTostring(StringToDateTime(bonus.startAt), PeriodDateFormat),
                             DateTimeTostring(StringToDateTime(bonus.endAt), PeriodDateFormat));

  const auto days = MasterDataAccessor::loginBonusReward.All(bonus.id);
  const int count = static_cast<int>(days.size());
  // The strip is a single row, so day 1 carries the band for all of it.
  for (const auto& reward : days) AddCell(_contentParent, *reward, reward->day == 1 ? count : 0);
  _strip = {.count = count,
            .cellWidth = CellWidth(),
            .spacing = _rewardListLayout->Gap(),
            .paddingLeft = _rewardListLayout->Padding().left,
            .paddingRight = _rewardListLayout->Padding().right,
            .viewWidth = _rewardListScroll->ViewLength()};

  // Locks dragging by the player only; the position can still be set from code just below.
  _rewardListScroll->SetDraggable(false);
  // Day 5 of 10 starts at 0.5, and day 12 of 10 is held at 1. Days 1 to 3 keep the start of the
  // strip. The count is tested because it is the divisor.
  if (_totalLogin >= DayScroll && count > 0)
    _rewardListScroll->SetNormalizedPosition(
        std::min(static_cast<float>(_totalLogin) / count, 1.f));
}

void LoginBonusRewards::AddCell(const Ref<Node>& parent, const DTOLoginBonusReward& reward,
                                int daysUnderBand) {
  const auto cell = Clone(_rewardCellPrefab, parent);
  cell->SetActive(true);
  // For a cell 100 wide, seven days make a band of (100 + 10) * 7 = 770. With 0 days the width is
  // 0, which tells the cell to show no band.
  cell->Initialize(reward, _totalLogin, (CellWidth() + DayLabelMargin) * daysUnderBand,
                   _onAnimationEnd);
}

float LoginBonusRewards::CellWidth() const {
  return _rewardCellPrefab->GetNode().SizeDelta().x;
}

void LoginBonusRewards::UpdateArrowButton() {
  // `RewardStrip` counts the other way from the scroll view: an offset of 50 is an x of -50. At
  // the start x is 0, which hides the left arrow. With a `ScrollMax` of -300, the right one goes
  // once x falls below -299.99; the small margin absorbs rounding at both ends.
  const float x = -_rewardListScroll->Offset();
  _arrowLeftButtonObj->SetActive(_strip.IsScroll() && x < -ChackMargin);
  _arrowRightButtonObj->SetActive(_strip.IsScroll() && x >= _strip.ScrollMax() + ChackMargin);
}

void LoginBonusRewards::OnClickArrowLeft() {
  SlideTo(_strip.NextLeft(-_rewardListScroll->Offset()));
}

void LoginBonusRewards::OnClickArrowRight() {
  SlideTo(_strip.NextRight(-_rewardListScroll->Offset()));
}

void LoginBonusRewards::SlideTo(float x) {
  // Turns x back into an offset, so -120 scrolls to 120. Before the stamp has landed the arrows do
  // nothing, just as dragging is locked.
  if (_isStampEnd) _rewardListScroll->ScrollToOffset(-x, kSlideSeconds, Ease::OutQuad);
}

}  // namespace ostrel
