// Shown while a run of automatic lives is paused. Only its buttons close it.
#pragma once

#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;

class AutoPlayPausePopup : public BasePopup {
  OSTREL_COMPONENT(AutoPlayPausePopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/autoplaypausepopup_prefab";

  // Shows how many lives are left.
  void SetView();

 private:
  Ref<BaseRichText> _textRemainCount;
};

}  // namespace ostrel
