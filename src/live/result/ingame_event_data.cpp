/*
 * Builds the same event result at every call, with three coin rewards at points 0, 1 and 2.
 */
#include "live/result/ingame_event_data.h"

#include "data/common/appli_const.h"

namespace ostrel::IngameEventData {

ResultEventData SetEventData() {
  const IconUnitComponent::Data coin{.rewardType = RewardType::ITEM,
                                     .masterId = AppliConst::ITEM_COIN_ID};
  // C++ wants designated initialisers in the order in which the struct declares its fields.
  return {
      ._psyllium = 100,
      ._psylliumValue = 200,
      ._eventPoint = 500,
      ._scoreBonus = 7000,
      ._specialBonus = 32.5f,
      ._totalEventPoint = 1000,
      ._nextEventPoint = 200,
      ._nextStoryPoint = 300,
      ._rewardsEventDataList = {{0, "0", coin}, {1, "1", coin}, {2, "2", coin}},
  };
}

}  // namespace ostrel::IngameEventData
