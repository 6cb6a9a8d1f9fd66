/*
 * Dresses one strip with pictures loaded beforehand and plays its arrival and departure. The side
 * given to Initialize picks both animations, so it must be set before Show or Hide.
 */
#include "card/rank_up/member_rank_up_tanzaku_unit.h"

#include "data/stores/card_stores.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "widgets/animation_controller.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(MemberRankUpTanzakuUnit, _animCtrl, _animCtrlIcon, _tanzakuImage, _nameImage,
                _iconBefore, _iconAfter, _textFanNumber);

void MemberRankUpTanzakuUnit::Initialize(const MemberRankUpData& data, bool isAppearFromUpperSide) {
  _isAppearFromUpperSide = isAppearFromUpperSide;
  _tanzakuImage->SetSprite(data.tanzakuSprite);
  _nameImage->SetSprite(data.nameSprite);
  _iconBefore->SetSprite(data.iconBeforeSprite);
  _iconAfter->SetSprite(data.iconAfterSprite);

  // The fan count comes from the store, not from the data passed in; a member without a record
  // there shows 0.
  const auto member = ServerData::userMember->GetByMasterId(data.memberId);
  _textFanNumber->SetFormatText("ファン数<br>{0}人達成！", member ? member->fan : 0);
}

Task<> MemberRankUpTanzakuUnit::Show(std::function<void()> callback) {
  _animCtrl->AnimationStart(_isAppearFromUpperSide ? "2_down" : "1_up", {});
  _animCtrlIcon->AnimationStart();
  // Either animation may end last, so both are waited for.
  co_await WaitUntil([this] { return !_animCtrl->IsAnimating() && !_animCtrlIcon->IsAnimating(); },
                     DestroyToken());
  // Called without a test, so Show must be given a callback that is not empty.
  callback();
}

void MemberRankUpTanzakuUnit::Hide(std::function<void()> callback) {
  _animCtrl->AnimationStart(_isAppearFromUpperSide ? "5_up" : "6_down", std::move(callback));
}

}  // namespace ostrel
