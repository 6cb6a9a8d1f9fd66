// The voltage gauge. It keeps the live's voltage, which must end on the clear line or above.
#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "live/music_game_util.h"

namespace ostrel {

class Image;

class Voltage : public Component {
  OSTREL_COMPONENT(Voltage, Component)

 public:
  // A live starts on the clear line.
  void Initialize(const MusicGameUtil::VoltageData& voltageData);
  // Takes the change and returns the new voltage. In the tutorial nothing changes.
  float SetVoltage(float voltage);
  // In percent of the maximum.
  void Recovery(float percent);
  // As far as the gauge has moved.
  float VoltagePercent() const { return _voltagePercent; }

 private:
  void UpdateGauge(float value);
  float FractionOf(float value) const;
  void ShowFill(float fraction);

  Ref<Image> _clearAfterGauge;
  // Takes the gauge's place below the clear line.
  Ref<Image> _clearBeforeGauge;

  int _maxVoltage = 0;
  int _clearVoltage = 0;
  float _voltagePercent = 0;
  Tween _moving;
};

}  // namespace ostrel
