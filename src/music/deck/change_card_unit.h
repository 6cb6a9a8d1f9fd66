// A card that is only looked at, or a blank in its place: <card-slot>.
#pragma once

#include "data/api/models/card_models.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class CardUnit;

class ChangeCardUnit : public Component {
  OSTREL_COMPONENT(ChangeCardUnit, Component)

 public:
  // Null shows the blank.
  Task<> SetView(Row<UserCardModel> userCardModel);

 private:
  Ref<CardUnit> _cardUnit;
  Ref<Node> _blankObj;
};

// A row of the deck list has five.
using UnitSelectCardUnit = ChangeCardUnit;

}  // namespace ostrel
