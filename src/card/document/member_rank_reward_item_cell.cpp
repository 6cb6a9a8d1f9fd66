#include "card/document/member_rank_reward_item_cell.h"

#include <exception>

#include "data/common/reward_type.h"
#include "engine/scene/register.h"
#include "widgets/icon/icon_unit_component.h"

namespace ostrel {

OSTREL_REGISTER(MemberRankRewardItemCell, _iconUnit);

// An icon that fails to load is hidden; the rest of the row stays.
Task<> MemberRankRewardItemCell::Initialize(std::optional<DataConvertUtil::RewardData> reward) {
  IconUnitComponent::Data data{.rewardType = RewardType::ITEM, .masterId = 0, .count = 0};
  if (reward) {
    data = {
        .rewardType = reward->rewardType, .masterId = reward->masterId, .count = reward->number};
  }
  _iconUnit->SetActive(true);
  try {
    co_await _iconUnit->SetData(data);
  } catch (const std::exception&) {
    _iconUnit->SetActive(false);
  }
}

}  // namespace ostrel
