// One status before and after a change of card, with an arrow for up or down.
#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;

class ParameterChangeUnit : public Component {
  OSTREL_COMPONENT(ParameterChangeUnit, Component)

 public:
  // The value after starts at 0, as for an emptied slot.
  void Initialize(int before);
  void SetAfterValue(int afterValue);

 private:
  Ref<BaseRichText> _textBefore;
  Ref<BaseRichText> _textAfter;
  Ref<Node> _upIcon;
  Ref<Node> _downIcon;

  int _beforeValue = 0;
};

}  // namespace ostrel
