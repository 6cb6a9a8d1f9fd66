// The title's menu.
#pragma once

#include "shell/popup/base_popup.h"

namespace ostrel {

// Declares the title menu's popup, whose tap handlers run as tasks.
class BaseButton;

class TopMenuPopup : public BasePopup {
  OSTREL_COMPONENT(TopMenuPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/top/popup/topmenupopup_prefab";

  Task<> OnClickDataTransfer();
  Task<> OnClickNotice();
  Task<> OnClickContact();
  Task<> OnClickCacheClear();
  Task<> OnClickCreateAccount();

 private:
  // The button is settled on waking, before the player can tap it, and again after the account
  // popup.
  void Awake() override { UpdateCreateAccountButton(); }
  void UpdateCreateAccountButton();

  Ref<BaseButton> _buttonCreateAccount;
};

}  // namespace ostrel
