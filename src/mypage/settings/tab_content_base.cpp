/*
 * Holds the shared settings object and ties number units, percentage rows and toggle groups to its
 * fields. Each Edit shows the field's value and installs a callback that writes to it by
 * reference, so the field must outlast the control's use of it; _liveSettingData keeps the object
 * alive for that.
 */
#include "mypage/settings/tab_content_base.h"

#include "engine/core/bind.h"
#include "mypage/settings/sound_value_setting.h"
#include "widgets/button/base_toggle_group.h"
#include "widgets/number/selection_input_number_unit.h"

namespace ostrel::InGameSettingTabContant {

void TabContentBase::Initialize(std::shared_ptr<LiveSettingData> data) {
  _liveSettingData = std::move(data);
  HoldScroll();
}

void TabContentBase::Edit(SelectionInputNumberUnit& unit, int& field) {
  unit.SetCurrentNumber(static_cast<float>(field), false);
  unit.callBackInteger = Bind(this, [&field](int number) { field = number; });
}

void TabContentBase::Edit(SoundValueSetting& row, int& field) {
  constexpr int kFull = 100;
  row.Initialize({.percent = field,
                  .defaultValue = kFull,
                  .onChange = Bind(this, [&field](int percent) { field = percent; })});
}

void TabContentBase::Edit(BaseToggleGroup& group, int& field, std::function<void()> afterChange) {
  group.Initialize(field);
  // afterChange runs once the field holds the new id, so it can read the choice from the settings.
  group.SetCallback(Bind(this, [&group, &field, afterChange = std::move(afterChange)] {
    field = group.GetSelectedId();
    if (afterChange) afterChange();
  }));
}

}  // namespace ostrel::InGameSettingTabContant
