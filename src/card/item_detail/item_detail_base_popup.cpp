#include "card/item_detail/item_detail_base_popup.h"

#include "data/master/event_tables.h"
#include "data/rules/reward_util.h"
#include "data/stores/item_stores.h"
#include "engine/scene/register.h"
#include "widgets/icon/icon_unit_component.h"

namespace ostrel {
namespace {

// RewardUtil counts no recovery items, but a player who has some must not read 0.
int HeldCount(RewardType rewardType, int masterId) {
  if (rewardType != RewardType::RECOVERY)
    return RewardUtil::GetPossessionNumber(rewardType, masterId);
  const auto held = ServerData::userRecovery->GetByMasterId(masterId);
  return held ? held->number : 0;
}

// The reward tables know nothing of events, so an event's item is looked up in its event.
DtoPtr<DTOEventBasicItem> EventItem(const ItemDetailData& data) {
  const auto& items = MasterDataAccessor::eventBasicItem;
  if (data.rewardType != RewardType::EVENTITEM || !items.IsExists(data.eventId)) return nullptr;
  return items.IsExistsId(data.eventId, data.masterId) ? items.Find(data.eventId, data.masterId)
                                                       : nullptr;
}

}  // namespace

OSTREL_REGISTER(ItemDetailBasePopup);

void ItemDetailBasePopup::Initialize(Data data) {
  _data = std::move(data);
  std::tie(_name, _description) =
      RewardUtil::GetItemNameAndDescription(_data.rewardType, _data.masterId);
  if (const auto item = EventItem(_data)) {
    _name = item->name;
    _description = item->itemEffect;
  }
  // An emblem, a stamp and their like have no name of their own here.
  if (_name.empty()) _name = RewardUtil::GetRewardCategoryName(_data.rewardType);
  _count = HeldCount(_data.rewardType, _data.masterId);
}

void ItemDetailBasePopup::ShowIcon(IconUnitComponent& icon) const {
  icon.SetData({.rewardType = _data.rewardType,
                .masterId = _data.masterId,
                .isShowCount = false,
                .eventId = _data.eventId});
}

}  // namespace ostrel
