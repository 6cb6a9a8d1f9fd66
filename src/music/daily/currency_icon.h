// The icon of the currency that daily plays are bought with.
#pragma once

#include "widgets/icon/icon_unit_component.h"

namespace ostrel {

inline IconUnitComponent::Data CurrencyIcon() {
  constexpr int kCurrencyId = 110001001;
  return {.rewardType = RewardType::CURRENCY, .masterId = kCurrencyId, .isShowCount = false};
}

}  // namespace ostrel
