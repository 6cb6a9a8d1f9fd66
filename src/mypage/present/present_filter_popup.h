// Chooses the kinds of present that the box lists.
#pragma once

#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseToggleButton;
class BaseToggleGroup;

class PresentFilterPopup : public BasePopup {
  OSTREL_COMPONENT(PresentFilterPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/presentbox/presentfilterpopup_prefab";

  void Initialize() {}

 protected:
  Task<> OnCreate() override;
  // Saves the choice, then runs the positive callback.
  Task<> OnClickPositive() override;

 private:
  // The saved choice; with none saved, every kind.
  void OnClickReset();
  void OnClickAllSelect();

  Ref<BaseToggleGroup> _toggleGroup;
  Ref<BaseToggleButton> _baseToggleButtonPrefab;
};

}  // namespace ostrel
