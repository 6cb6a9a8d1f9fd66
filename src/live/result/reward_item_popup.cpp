/*
 * Shows a single reward with its name, number and icon, and the condition for earning it, which
 * SetCondition adds in a separate call.
 */
#include "live/result/reward_item_popup.h"

#include "data/rules/data_convert_util.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(RewardItemPopup, _iconUnit, _itemName, _title, _score, _rank);

Task<> RewardItemPopup::Initialize(std::string titleName, std::string rewards) {
  SetTitle(std::move(titleName));
  // Only the first reward of the string is shown.
  const auto reward = DataConvertUtil::FirstRewardData(rewards);
  // Without a reward just the title is set.
  if (!reward) co_return;
  _itemName->SetFormatText("{0}×{1}", reward->name, reward->number);
  co_await _iconUnit->SetData(
      {.rewardType = reward->rewardType, .masterId = reward->masterId, .count = reward->number});
}

// `rank` may be null, as RankRewardCell passes it for a goal without a rank picture.
void RewardItemPopup::SetCondition(std::string title, std::string score, AssetPtr<Sprite> rank) {
  _title->SetText(std::move(title));
  _score->SetText(std::move(score));
  _rank->SetSprite(std::move(rank));
}

}  // namespace ostrel
