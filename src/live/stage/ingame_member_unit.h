// The row of the deck's cards on the stage.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class CardUnit;
struct UserCardModel;

class IngameMemberUnit : public Component {
  OSTREL_COMPONENT(IngameMemberUnit, Component)

 public:
  Task<> SetMemberUnit(std::vector<std::shared_ptr<const UserCardModel>> cards);

 private:
  std::vector<Ref<CardUnit>> _cardUnits;
};

}  // namespace ostrel
