// The button that every screen is operated with: clicks, long taps, press feedback and sounds.
#pragma once

#include <limits>
#include <string>

#include "data/common/appli_enum/controls.h"
#include "engine/anim/tween.h"
#include "engine/core/asset.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace ostrel {

class Image;
class Sprite;

class BaseButton : public Component, public PointerHandler {
  OSTREL_COMPONENT(BaseButton, Component)

 public:
  static constexpr float SCALE_ANIM_TIME = 0.2f;
  // Also the least time between two presses.
  static constexpr double LONG_TAP_TIME = 0.2;
  static constexpr float BUTTON_SCALE_SIZE = 0.9f;

  enum class DisableType { SPRITE, LAYER };
  enum class TouchStatus { TOUCH_UP, TOUCH_DOWN, LONG_TAP };

  // The sounds of turning an on/off button off, of a tap while disabled, and of a long tap.
  struct SubSounds {
    AppliEnum::ButtonSeList buttonSeOff = AppliEnum::ButtonSeList::MAIN;
    std::string customSeOff;
    AppliEnum::ButtonSeList buttonSeInvalid = AppliEnum::ButtonSeList::MAIN;
    std::string customSeInvalid;
    AppliEnum::ButtonSeList buttonSeLongTap = AppliEnum::ButtonSeList::MAIN;
    std::string customSeLongTap;
  };

  // The image on the button's own node; empty for a button drawn as a panel.
  Ref<Image> image() const;
  void SetImage(AssetPtr<Sprite> sprite);
  void SetVisible(bool set) { SetActive(set); }

  void SetOnOff(bool isOnFlag);
  // A disabled button still takes presses, and answers with `onClickAtDisabled` or `onLongTap`.
  void SetEnable(bool isEnableFlag);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  virtual void SetOnOffImage(bool on);

  void SetTouchAnimation(bool isTouching);
  static void PlaySe(AppliEnum::ButtonSeList buttonSe, const std::string& customSe);

  SubSounds subSounds;
  AppliEnum::ButtonSeList buttonSe = AppliEnum::ButtonSeList::MAIN;
  // Replaces the sound of `buttonSe`.
  std::string customSE;
  AppliEnum::ButtonAnimationList buttonAnimationParam = AppliEnum::ButtonAnimationList::SCALE;
  AssetPtr<Sprite> disableSprite;
  AssetPtr<Sprite> offSprite;
  AssetPtr<Sprite> onSprite;
  // A click flips `isOn`.
  bool isOnOffButton = false;
  bool isOn = true;
  bool isEnable = true;

  Event<> onClick;
  Event<> onClickAtDisabled;
  Event<> onLongTap;
  Event<> onLongTapRelease;
  Event<> onPointerExit;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void OnLongTapTime();
  void Click();

  DisableType _disableType = DisableType::SPRITE;
  OptionalRef<Node> _disableLayer;
  // For a button without sprites: shown while it is on, and while it is off.
  OptionalRef<Node> _onLayer;
  OptionalRef<Node> _offLayer;

  AssetPtr<Sprite> _defaultSprite;
  Vec3 _defaultScale = Vec3::All(1);
  TouchStatus touchStatus = TouchStatus::TOUCH_UP;
  double lastPointerDownTime = -std::numeric_limits<double>::infinity();
  Subscription longTapCall;
  Tween _buttonAnimTweener;
};

// A button that is only its picture.
class BaseImageButton : public BaseButton {
  OSTREL_COMPONENT(BaseImageButton, BaseButton)
};

}  // namespace ostrel
