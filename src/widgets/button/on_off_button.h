// A slide switch.
#pragma once

#include <functional>

#include "engine/core/asset.h"
#include "engine/scene/component.h"

namespace ostrel {

class Image;
class Sprite;

class OnOffButton : public Component {
  OSTREL_COMPONENT(OnOffButton, Component)

 public:
  // The first state is not reported to the new callback.
  void Initialize(bool isOn, std::function<void(bool)> onChangeCallback);
  void SetOnOff(bool isOn, bool isForce = false);
  void OnClick() { SetOnOff(!_isOn); }
  bool IsOn() const { return _isOn; }

 private:
  Ref<Image> _base;
  AssetPtr<Sprite> _baseOn;
  AssetPtr<Sprite> _baseOff;
  Ref<Node> _circle;
  float _onPosX = 0;
  float _offPosX = 0;
  OptionalRef<Node> _onText;
  OptionalRef<Node> _offText;
  bool _isOn = false;
  std::function<void(bool)> _onChangeCallback;
};

}  // namespace ostrel
