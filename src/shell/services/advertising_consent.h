// Consent to the advertising identifier. Only some phones ask for it, and this platform does not.
#pragma once

#include "shell/popup/base_popup.h"

namespace ostrel {

class RequestIDFA : public Component {
  OSTREL_COMPONENT(RequestIDFA, Component)

 public:
  void Request() {}
};

class IDFAConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(IDFAConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/idfaconfirmpopup_prefab";
};

}  // namespace ostrel
