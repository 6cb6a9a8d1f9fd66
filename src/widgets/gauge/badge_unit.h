// The notification mark on tabs, buttons and menu entries: a plain mark or a number.
#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;

class BadgeUnit : public Component {
  OSTREL_COMPONENT(BadgeUnit, Component)

 public:
  enum class BadgeType { ACTION, NUMBER };

  void SetAction(bool active) { SetActive(active); }
  // Hides the badge at 0, and shows at most 99.
  void SetNumber(int number);

 private:
  void Awake() override;

  BadgeType _type = BadgeType::ACTION;
  Ref<Node> _actionBadge;
  Ref<Node> _numberBadge;
  Ref<BaseRichText> _numberText;
};

}  // namespace ostrel
