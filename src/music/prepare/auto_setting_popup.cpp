/*
 * Lets the player pick a count from 1 up to a given maximum and reports it on confirming.
 */
#include "music/prepare/auto_setting_popup.h"

#include <algorithm>

#include "engine/scene/register.h"
#include "widgets/number/selection_input_number_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(AutoSettingPopup, _inputNumberUnit, _textNotice);

void AutoSettingPopup::Initialize(Data data) {
  _data = std::move(data);
  // A maximum of 0 still gives the range 1 to 1.
  const int maxCount = std::max(_data.maxCount, 1);
  _inputNumberUnit->SetMinMax(1, static_cast<float>(maxCount));
  // With 8 selected and a maximum of 5, the input starts at 5.
  _inputNumberUnit->SetCurrentNumber(static_cast<float>(std::min(_data.selectedCount, maxCount)));
  if (!_data.noticeText.empty()) _textNotice->SetText(_data.noticeText);
}

Task<> AutoSettingPopup::OnClickPositive() {
  if (_data.onChanged) _data.onChanged(_inputNumberUnit->GetNumberInteger());
  return {};
}

}  // namespace ostrel
