// What the event panel of a result shows.
#pragma once

#include <string>
#include <vector>

#include "widgets/icon/icon_unit_component.h"

namespace ostrel::IngameEventData {

struct RewardEventData {
  int _point = 0;
  std::string _itemName;
  IconUnitComponent::Data _iconData;
};

struct ResultEventData {
  int _psyllium = 0;
  int _psylliumValue = 0;
  int _eventPoint = 0;
  int _scoreBonus = 0;
  float _specialBonus = 0;
  int _totalEventPoint = 0;
  // These two are not shown.
  int _nextEventPoint = 0;
  int _nextStoryPoint = 0;
  std::vector<RewardEventData> _rewardsEventDataList;
};

// Fixed figures: the server reports none, and that is why the panel is switched off.
ResultEventData SetEventData();

}  // namespace ostrel::IngameEventData
