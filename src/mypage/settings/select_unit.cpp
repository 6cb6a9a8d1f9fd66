/*
 * Keeps an index into a list of entries; each button press moves it by one, redraws the name and
 * both buttons, and reports the id.
 */
#include "mypage/settings/select_unit.h"

#include <algorithm>

#include "engine/scene/register.h"
#include "widgets/button/base_button.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel::InGameSettingTabContant {

OSTREL_REGISTER(SelectUnit, _preButton, _nextButton, _textSelected, OnClickPre, OnClickNext);

void SelectUnit::Initialize(InitData data) {
  _data = std::move(data);
  const auto found = std::ranges::find(_data.list, _data.selectedId, &SelectData::id);
  _currentIndex = found == _data.list.end() ? 0 : static_cast<int>(found - _data.list.begin());
  // Initialize only draws; onChange is left to Step, so setting up a row does not report a change.
  UpdateView();
}

void SelectUnit::Step(int direction) {
  // With three entries the index stays within 0 to 2.
  _currentIndex = std::clamp(_currentIndex + direction, 0, LastIndex());
  UpdateView();
  if (_data.onChange) _data.onChange(_data.list[_currentIndex].id);
}

void SelectUnit::UpdateView() {
  _textSelected->SetText(_data.list.at(_currentIndex).name);
  _preButton->SetEnable(_currentIndex > 0);
  _nextButton->SetEnable(_currentIndex < LastIndex());
}

}  // namespace ostrel::InGameSettingTabContant
