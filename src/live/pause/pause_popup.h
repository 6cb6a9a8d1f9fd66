// Asks whether a paused live goes on. Only its buttons close it, so the live always gets an answer.
#pragma once

#include <functional>

#include "shell/popup/base_popup.h"

namespace ostrel {

class PausePopup : public BasePopup {
  OSTREL_COMPONENT(PausePopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/ingame/popup/pausepopup_prefab";

  // `action` is told whether to continue. The tutorial's live cannot be retired.
  void Initialize(std::function<void(bool)> action);

 private:
  Task<> OnClickPositive() override;
  Task<> OnClickNegative() override;
  void Answer(bool isContinue);

  std::function<void(bool)> _onClickCallback;
  // The retire popup is on its way.
  bool _isAsking = false;
};

}  // namespace ostrel
