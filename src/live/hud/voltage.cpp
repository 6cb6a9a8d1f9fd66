/*
 * Changes the shared voltage in MusicGameUtil at once and lets the gauge follow in a short tween.
 * The gauge's percent and the flag for being above the clear line move with the tween, not with
 * the stored value.
 */
#include "live/hud/voltage.h"

#include <algorithm>

#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"

namespace ostrel {
namespace {

constexpr float kMoveSeconds = 0.3f;
constexpr float kClearLine = 0.5f;

}  // namespace

OSTREL_REGISTER(Voltage, _clearAfterGauge, _clearBeforeGauge);

void Voltage::Initialize(const MusicGameUtil::VoltageData& voltageData) {
  _maxVoltage = voltageData.max;
  _clearVoltage = voltageData.clear;
  MusicGameUtil::_voltage = _clearVoltage;
  ShowFill(FractionOf(MusicGameUtil::_voltage));
}

float Voltage::SetVoltage(float voltage) {
  const float from = MusicGameUtil::_voltage;
  if (!ServerData::userInfo->IsCompleteTutorial()) return from;

  // The voltage stays between 0 and the maximum, so any excess is lost.
  const float to = std::clamp<float>(from + voltage, 0, _maxVoltage);
  MusicGameUtil::_voltage = to;
  _moving.Kill();
  _moving = TweenValue(this, from, to, kMoveSeconds, [this](float value) { UpdateGauge(value); });
  return to;
}

void Voltage::Recovery(float percent) {
  // With a maximum of 2000, 10 percent adds 200, and SetVoltage still applies its limits and the
  // tutorial check.
  SetVoltage(percent / 100 * _maxVoltage);
}

void Voltage::UpdateGauge(float value) {
  const float fraction = FractionOf(value);
  _voltagePercent = fraction * 100;
  MusicGameUtil::_isVoltagePlus = fraction >= kClearLine;
  ShowFill(fraction);
}

// A chart without notes has no range, and stays on the clear line.
float Voltage::FractionOf(float value) const {
  return _maxVoltage > 0 ? value / _maxVoltage : kClearLine;
}

void Voltage::ShowFill(float fraction) {
  MusicGameUtil::_logVoltage = fraction;
  const bool isClear = fraction >= kClearLine;
  // Exactly one of the two images is active, and only that one gets the fill.
  _clearAfterGauge->SetActive(isClear);
  _clearBeforeGauge->SetActive(!isClear);
  (isClear ? _clearAfterGauge : _clearBeforeGauge)->SetFillAmount(fraction);
}

}  // namespace ostrel
