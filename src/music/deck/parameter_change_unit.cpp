/*
 * Compares a status value with the one before and colours the result. Both arrows are set on each
 * change, so none is left over from an earlier choice.
 */
#include "music/deck/parameter_change_unit.h"

#include "data/common/appli_enum/controls.h"
#include "engine/scene/register.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(ParameterChangeUnit, _textBefore, _textAfter, _upIcon, _downIcon);

void ParameterChangeUnit::Initialize(int before) {
  // Stored first, because SetAfterValue compares with it: 500 before starts with the down arrow, 0
  // before with no arrow.
  _beforeValue = before;
  _textBefore->SetText(before);
  SetAfterValue(0);
}

void ParameterChangeUnit::SetAfterValue(int afterValue) {
  using enum AppliEnum::FontColorType;
  const bool isUp = afterValue > _beforeValue;
  const bool isDown = afterValue < _beforeValue;
  _textAfter->SetText(afterValue);
  _textAfter->SetFontColor(isUp ? blue : isDown ? pink : black);
  _upIcon->SetActive(isUp);
  _downIcon->SetActive(isDown);
}

}  // namespace ostrel
