// One of the five slots of a deck cell: its card, or the blank that invites one.
#pragma once

#include <functional>

#include "data/api/models/card_models.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel::AppliEnum {
enum class CardDisplayParamType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class CardUnit;

class DeckCardUnit : public Component {
  OSTREL_COMPONENT(DeckCardUnit, Component)

 public:
  // Takes the slot's index, from 0.
  using Callback = std::function<void(int)>;

  Task<> Initialize(int position, Row<UserCardModel> userCardModel, Callback onClick,
                    Callback onLongTap);
  void ChangeDsiplayParam(AppliEnum::CardDisplayParamType type);

 private:
  void OnClickCard();
  void OnLongTap();
  void OnClickBlank() { OnClickCard(); }

  Ref<CardUnit> _cardUnit;
  Ref<Node> _blankObj;

  int _position = 0;
  Row<UserCardModel> _userCardModel;
  Callback _onClick;
  Callback _onLongTap;
};

}  // namespace ostrel
