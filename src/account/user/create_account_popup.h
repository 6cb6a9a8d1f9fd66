// Lets a registered player start again as a new one: the device forgets the account, and with the
// toggle on the server deletes it and its mail sign-in too.
#pragma once

#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseToggleButton;

class CreateAccountPopup : public BasePopup {
  OSTREL_COMPONENT(CreateAccountPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/createaccountpopup_prefab";

  // Deletes the account on the server first. Stops, and lets the player press again, unless both
  // the session and the deletion succeeded: else the device would forget an account that lives on.
  Task<> DeleteUserAndCreateNewAccount();
  void DleteLocalUserData();

 private:
  Task<> OnClickPositive() override;

  Ref<BaseToggleButton> _recreateToggleButton;
  bool _isOkClicked = false;
};

}  // namespace ostrel
