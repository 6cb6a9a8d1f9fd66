/*
 * Finds the item that a release condition string asks for, words the offer with its name, and
 * compares the number held with the cost. The result decides whether the positive button works;
 * pressing it runs the caller's callback.
 */
#include "mypage/release_with_item_popup.h"

#include "data/common/appli_enum/stories.h"
#include "data/rules/reward_util.h"
#include "engine/scene/register.h"
#include "widgets/icon/count_units.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(ReleaseWithItemPopup, _textDescription, _baseText, _possessionInfoUnit,
                _shortAlertObj, _textShortMessage, _baseTextShort);

void ReleaseWithItemPopup::Initialize(Data data) {
  _data = std::move(data);
  const auto [type, masterId, cost] = GetRequireItemInfo(_data.releaseConditions);
  const std::string itemName = RewardUtil::GetRewardName(type, masterId);
  // The particle を belongs to the target's name, so it is added only when there is one. Otherwise
  // {1} becomes empty and no stray particle is left in the sentence.
  const std::string target = _data.releaseTargetName.empty() ? "" : _data.releaseTargetName + "を";
  const int held = RewardUtil::GetPossessionNumber(type, masterId);

  _textDescription->SetFormatText(_baseText, itemName, target);
  _possessionInfoUnit->SetView(
      {.iconUnitData = {.rewardType = type, .masterId = masterId, .isShowCount = false},
       .possessionValue = held,
       .consumValue = cost});
  _textShortMessage->SetFormatText(_baseTextShort, itemName);
  // Holding exactly the cost is enough: at a cost of 5, holding 5 enables the button, while
  // holding 4 shows the shortage notice.
  _shortAlertObj->SetActive(held < cost);
  SetPositiveButtonEnable(held >= cost);
}

ReleaseConditionsUtil::ItemInfo ReleaseWithItemPopup::GetRequireItemInfo(
    std::string_view releaseConditions) {
  for (const auto& group : ReleaseConditionsUtil::GetReleaseConditionDataList(releaseConditions)) {
    for (const auto& condition : group.releaseConditionSubDatas) {
      if (condition.releaseConditionType == AppliEnum::ReleaseConditionType::Item)
        return ReleaseConditionsUtil::GetItemInfo(condition.releaseCondition);
    }
  }
  return {};
}

Task<> ReleaseWithItemPopup::OnClickPositive() {
  CallIfSet(_data.onClickOk);
  return {};
}

}  // namespace ostrel
