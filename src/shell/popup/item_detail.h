// What the popup that describes a reward is told.
#pragma once

#include <functional>
#include <memory>

#include "data/common/reward_type.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace ostrel {

class BasePopup;
struct UserCardModel;

struct ItemDetailData {
  // The layout. AppliUiPopupManager::ShowItemDetailPopup takes it from the type of reward.
  int detailType = 0;
  RewardType rewardType{};
  int masterId = 0;
  // For an event's item, whose name and picture belong to that event.
  int eventId = 0;
  // For a card that the player owns.
  std::shared_ptr<const UserCardModel> userCardModel;
  // Places a room's good after it has been bought.
  std::function<void()> roomCallback;
};

// Opens the popup of `data.detailType`; none for a type without one. The application defines it.
Task<Ref<BasePopup>> OpenItemDetailPopup(ItemDetailData data);

}  // namespace ostrel
