// Asks before a live is given up. Only its buttons close it.
#pragma once

#include <functional>

#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;

class RetirePopup : public BasePopup {
  OSTREL_COMPONENT(RetirePopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/ingame/popup/retirepopup_prefab";

  // `action` is told whether to continue. Only auto play is told of a refusal: otherwise the pause
  // popup lies beneath, and still waits for its own answer.
  void Initialize(std::function<void(bool)> action, bool isAuto);

 private:
  Task<> OnClickPositive() override;
  Task<> OnClickNegative() override;

  Ref<BaseRichText> _message;
  std::function<void(bool)> _onClickCallback;
  bool _isAuto = false;
};

}  // namespace ostrel
