#include "music/deck/change_card_unit.h"

#include "engine/scene/register.h"
#include "widgets/card/card_unit.h"

namespace ostrel {

OSTREL_REGISTER(ChangeCardUnit, _cardUnit, _blankObj);

// The switch comes before the load, so that a late picture cannot undo a later choice.
Task<> ChangeCardUnit::SetView(Row<UserCardModel> userCardModel) {
  _blankObj->SetActive(!userCardModel);
  _cardUnit->SetActive(userCardModel != nullptr);
  if (!userCardModel) return {};
  return _cardUnit->SetData({.userCardModel = std::move(userCardModel)});
}

}  // namespace ostrel
