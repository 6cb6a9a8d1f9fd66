/*
 * Turns pointer events into clicks, long taps and their sounds. A press sets touchStatus to
 * TOUCH_DOWN and starts a timer; if the timer runs out first, the status becomes LONG_TAP, and the
 * release then emits onLongTapRelease instead of a click. Leaving or hiding the button returns the
 * status to TOUCH_UP, so a later release clicks nothing. The pictures, layers and size follow
 * isOn, isEnable and the touch, and every sound goes through PlaySe.
 */
#include "widgets/button/base_button.h"

#include "data/master/master_data_cache.h"
#include "engine/anim/node_tweens.h"
#include "engine/core/timer.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "widgets/sound_effect.h"

namespace ostrel {
namespace {

using AppliEnum::ButtonAnimationList;
using AppliEnum::ButtonSeList;

// An empty cue means silence; PlaySe tests for it.
std::string CueOf(ButtonSeList sound) {
  switch (sound) {
    case ButtonSeList::MAIN:
    case ButtonSeList::SE_BUTTON_POSITIVE:
      return "se_tap_1";
    case ButtonSeList::SE_BUTTON_NEGATIVE:
      return "se_back";
    case ButtonSeList::SE_BUTTON_DISABLE:
      return "se_ng";
    case ButtonSeList::SE_SWITCH:
      return "se_tap_3";
    default:
      return "";
  }
}

}  // namespace

OSTREL_REGISTER_RECORD(BaseButton::SubSounds, buttonSeOff, customSeOff, buttonSeInvalid,
                       customSeInvalid, buttonSeLongTap, customSeLongTap);
OSTREL_REGISTER(BaseButton, subSounds, buttonSe, customSE, buttonAnimationParam, _disableType,
                disableSprite, _disableLayer, _onLayer, _offLayer, offSprite, onSprite,
                isOnOffButton, isOn, isEnable, onClick, onClickAtDisabled, onLongTap,
                onLongTapRelease, onPointerExit);
OSTREL_REGISTER(BaseImageButton);

void BaseButton::Awake() {
  // A node that wakes at scale zero, say before it is tweened open, must not make zero the resting
  // size that each release returns to.
  if (GetNode().LocalScale() != Vec3{}) _defaultScale = GetNode().LocalScale();
  if (const auto picture = image()) {
    if (!_defaultSprite) _defaultSprite = picture->GetSprite();
    // Missing sprites fall back to the default one, so a state without its own picture keeps the
    // normal look.
    if (!onSprite) onSprite = _defaultSprite;
    if (!disableSprite) disableSprite = _defaultSprite;
  }
  if (isOnOffButton) SetOnOffImage(isOn);
  if (!isEnable) SetEnable(false);
}

// A button that is hidden under a finger hears no release, and must not come back pressed.
void BaseButton::OnDisable() {
  longTapCall.Cancel();
  if (std::exchange(touchStatus, TouchStatus::TOUCH_UP) != TouchStatus::TOUCH_UP)
    SetTouchAnimation(false);
}

Ref<Image> BaseButton::image() const {
  return GetComponent<Image>();
}

void BaseButton::SetImage(AssetPtr<Sprite> sprite) {
  if (const auto picture = image()) picture->SetSprite(std::move(sprite));
}

void BaseButton::SetOnOff(bool isOnFlag) {
  isOn = isOnFlag;
  SetOnOffImage(isOnFlag);
}

void BaseButton::SetEnable(bool isEnableFlag) {
  // Once disabled, the button would stay at its pressed size.
  if (!isEnableFlag && touchStatus != TouchStatus::TOUCH_UP) SetTouchAnimation(false);
  isEnable = isEnableFlag;
  if (_disableType == DisableType::LAYER) {
    if (_disableLayer) _disableLayer->SetActive(!isEnable);
  } else if (const auto picture = image()) {
    // A hidden button is set up before it has woken.
    if (!_defaultSprite) _defaultSprite = picture->GetSprite();
    picture->SetSprite(isEnable || !disableSprite ? _defaultSprite : disableSprite);
  }
}

void BaseButton::SetOnOffImage(bool on) {
  // Without a sprite for this state the current picture stays, and the layers alone show the
  // change.
  if (const auto& sprite = on ? onSprite : offSprite) SetImage(sprite);
  if (_onLayer) _onLayer->SetActive(on);
  if (_offLayer) _offLayer->SetActive(!on);
}

void BaseButton::OnPointerDown(const PointerEvent& event) {
  const double now = Time::Now(Clock::Real);
  // Ignores a press that comes within LONG_TAP_TIME of the last accepted one, that belongs to a
  // drag, or that is made with a second finger. Ignored presses return before the time is stored,
  // so they do not prolong the wait.
  if (event.isDragging || now - lastPointerDownTime <= LONG_TAP_TIME ||
      touchStatus == TouchStatus::TOUCH_DOWN || Input::TouchCount() >= 2) {
    return;
  }
  lastPointerDownTime = now;
  if (!IsEnabled()) return;

  touchStatus = TouchStatus::TOUCH_DOWN;
  SetTouchAnimation(true);
  longTapCall = Timer::After(this, LONG_TAP_TIME, [this] { OnLongTapTime(); });
}

void BaseButton::OnLongTapTime() {
  // OnPointerExit leaves the timer running, so a press that has already ended is dropped here.
  if (touchStatus == TouchStatus::TOUCH_UP) return;
  touchStatus = TouchStatus::LONG_TAP;
  PlaySe(subSounds.buttonSeLongTap, subSounds.customSeLongTap);
  onLongTap.Emit();
}

void BaseButton::OnPointerUp(const PointerEvent& event) {
  longTapCall.Cancel();
  // A drag that ends on the button is no click, so only the size or picture goes back.
  if (event.isDragging) return SetTouchAnimation(false);

  if (!isEnable) {
    if (touchStatus != TouchStatus::TOUCH_DOWN) return;
    PlaySe(subSounds.buttonSeInvalid, subSounds.customSeInvalid);
    onClickAtDisabled.Emit();
    return;
  }

  // Reset before any listener runs, so a handler that disables or hides the button finds it
  // already released.
  const TouchStatus status = std::exchange(touchStatus, TouchStatus::TOUCH_UP);
  SetTouchAnimation(false);
  if (status == TouchStatus::LONG_TAP) onLongTapRelease.Emit();
  if (status == TouchStatus::TOUCH_DOWN) Click();
}

void BaseButton::Click() {
  // Noted before the flip: a button that is on plays the off sound, one that is off plays its
  // usual sound. The flip comes before onClick, so listeners read the new isOn.
  const bool isTurningOff = isOnOffButton && isOn;
  if (isOnOffButton) SetOnOff(!isOn);
  if (isTurningOff) {
    PlaySe(subSounds.buttonSeOff, subSounds.customSeOff);
  } else {
    PlaySe(buttonSe, customSE);
  }
  onClick.Emit();
}

void BaseButton::OnPointerExit(const PointerEvent&) {
  SetTouchAnimation(false);
  // A long tap that slides off the button still gets its release event, so whatever onLongTap
  // began can end.
  if (std::exchange(touchStatus, TouchStatus::TOUCH_UP) == TouchStatus::LONG_TAP)
    onLongTapRelease.Emit();
  onPointerExit.Emit();
}

void BaseButton::SetTouchAnimation(bool isTouching) {
  // A disabled button is not animated. This is why SetEnable undoes the press before it clears
  // isEnable.
  if (!isEnable) return;
  if (buttonAnimationParam == ButtonAnimationList::IMAGE) SetOnOffImage(isTouching);
  if (buttonAnimationParam != ButtonAnimationList::SCALE) return;
  // The running tween is stopped first, or two would pull at the same scale. The target comes from
  // the resting scale, not the current one, so quick taps do not add up.
  _buttonAnimTweener.Kill();
  const Vec3 scale = _defaultScale * (isTouching ? BUTTON_SCALE_SIZE : 1);
  _buttonAnimTweener =
      TweenScale(GetNode(), scale, SCALE_ANIM_TIME).SetEase(Ease::OutExpo).Unscaled();
}

void BaseButton::PlaySe(ButtonSeList buttonSe, const std::string& customSe) {
  // The comparison relies on the order of the enum: values past SE_SWITCH are silent, even with a
  // custom cue.
  if (!MasterDataCache::IsReady() || buttonSe > ButtonSeList::SE_SWITCH) return;
  // A custom cue wins over the listed sound unless it is blank.
  const std::string cue = IsBlank(customSe) ? CueOf(buttonSe) : customSe;
  if (!cue.empty()) PlaySoundEffect(cue);
}

}  // namespace ostrel
