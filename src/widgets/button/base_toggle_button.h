// A check box or a radio button.
#pragma once

#include <functional>
#include <string>

#include "engine/core/asset.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;
class Image;
class Sprite;

class BaseToggleButton : public Component {
  OSTREL_COMPONENT(BaseToggleButton, Component)

 public:
  enum class ToggleType { CheckBox = 1, RadioButton = 2 };
  using Callback = std::function<void(Ref<BaseToggleButton>)>;

  bool IsOn() const { return _isOn; }
  int Id() const { return _id; }
  void SetId(int id) { _id = id; }
  void SetText(std::string text);
  void SetType(ToggleType type);
  void SetCallback(Callback callback) { _onChangeCallback = std::move(callback); }

  // Calls back only when the state changes.
  void SetOnOff(bool isOn);
  // A lit radio button is turned off by a click as well; a SELECT_ONE group turns it on again when
  // no other toggle is on.
  void OnClick() { SetOnOff(!_isOn); }

 private:
  // Draws the starting state without calling back.
  void Awake() override { SetImage(); }
  void OnValueChanged();
  void SetImage();

  // BaseToggleGroup looks toggles up by this number, and its GetSelectedId returns 0 for no
  // selection.
  int _id = 0;
  ToggleType _type = ToggleType::CheckBox;
  AssetPtr<Sprite> _offSprite;
  AssetPtr<Sprite> _onSprite;
  AssetPtr<Sprite> _offSpriteRadio;
  AssetPtr<Sprite> _onSpriteRadio;
  Ref<Image> _imgCheckBox;
  Ref<BaseRichText> _text;
  bool _isOn = false;
  // There is one slot: a group's Initialize replaces a callback set before it.
  Callback _onChangeCallback;
};

}  // namespace ostrel
