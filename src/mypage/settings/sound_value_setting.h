// A row for a percentage: a slider, its number, and a switch that is off at 0.
#pragma once

#include <functional>
#include <limits>

#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;
class OnOffButton;
class Slider;

class SoundValueSetting : public Component {
  OSTREL_COMPONENT(SoundValueSetting, Component)

 public:
  struct InitData {
    int percent = 0;
    // What the row takes when its switch turns on, as it also does when the slider leaves 0.
    int defaultValue = 0;
    std::function<void(int)> onChange;
    std::function<void()> samplePlayAction;
    // The least seconds between two samples.
    float sampleIntervalTime = 0;
  };

  void Initialize(InitData data);

 private:
  void UpdateView();
  void OnChange();
  void OnSwitch(bool isOn);

  Ref<Slider> _slider;
  Ref<BaseRichText> _textValue;
  Ref<OnOffButton> _onOffButton;

  InitData _initData;
  double _lastPlayTime = -std::numeric_limits<double>::infinity();
};

}  // namespace ostrel
