/*
 * Keeps a slider, its percentage text and its switch in step, and reports changes through the
 * callbacks in InitData. The slider holds the current value, and the other two are drawn from it.
 */
#include "mypage/settings/sound_value_setting.h"

#include <fmt/format.h>

#include "engine/core/bind.h"
#include "engine/core/time.h"
#include "engine/scene/register.h"
#include "engine/ui/slider.h"
#include "widgets/button/on_off_button.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(SoundValueSetting, _slider, _textValue, _onOffButton, OnChange);

void SoundValueSetting::Initialize(InitData data) {
  _initData = std::move(data);
  // Set without notice, so that filling the row neither writes the value back nor plays a sample.
  _slider->SetValueWithoutNotify(static_cast<float>(_initData.percent));
  _onOffButton->Initialize(_initData.percent > 0, Bind(this, &Self::OnSwitch));
  UpdateView();
}

void SoundValueSetting::UpdateView() {
  _textValue->SetText(fmt::format("{}%", _slider->Value()));
  _onOffButton->SetOnOff(_slider->Value() != 0);
}

void SoundValueSetting::OnSwitch(bool isOn) {
  _slider->SetValue(static_cast<float>(isOn ? _initData.defaultValue : 0));
  UpdateView();
}

void SoundValueSetting::OnChange() {
  UpdateView();
  if (_initData.onChange) _initData.onChange(static_cast<int>(_slider->Value()));

  const double now = Time::Now(Clock::Real);
  // With an interval of 0.2, a change 0.1 seconds after the last sample is stored but not played.
  // The first is not held back, as _lastPlayTime starts at minus infinity.
  if (!_initData.samplePlayAction || now - _lastPlayTime < _initData.sampleIntervalTime) return;
  _lastPlayTime = now;
  _initData.samplePlayAction();
}

}  // namespace ostrel
