// On or off, flipped by a click.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace ostrel {

class Toggle : public Component, public PointerHandler {
  OSTREL_COMPONENT(Toggle, Component)

 public:
  // Carries the new state, and is emitted by SetOn only when that differs from the old one.
  Event<bool> onValueChanged;

  bool IsOn() const { return _isOn; }
  void SetOn(bool isOn);
  void SetOnWithoutNotify(bool isOn);
  // Stops clicks only; SetOn still works from code.
  void SetInteractable(bool isInteractable) { _interactable = isInteractable; }

  void OnPointerClick(const PointerEvent& event) override;
  // A field can change without SetOn, so the checkmark is set anew here.
  void OnFieldChanged() override { Show(); }

 private:
  void Awake() override { Show(); }
  void Show();

  bool _isOn = false;
  bool _interactable = true;
  // Shown while on.
  OptionalRef<Node> _checkmark;
};

}  // namespace ostrel
