/*
 * Picks the plain or the numbered mark on waking, and later shows or hides the badge as a whole.
 */
#include "widgets/gauge/badge_unit.h"

#include "engine/scene/register.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(BadgeUnit, _type, _actionBadge, _numberBadge, _numberText);

void BadgeUnit::Awake() {
  _actionBadge->SetActive(_type == BadgeType::ACTION);
  _numberBadge->SetActive(_type == BadgeType::NUMBER);
}

void BadgeUnit::SetNumber(int number) {
  constexpr int kLargestNumber = 99;
  // A negative number hides the badge too.
  SetActive(number > 0);
  _numberText->SetText(std::min(number, kLargestNumber));
}

}  // namespace ostrel
