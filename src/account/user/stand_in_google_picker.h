// The stand-in for the device's chooser of a Google account: two test accounts, which stay on this
// machine. It says so.
#pragma once

#include <string>

#include "shell/popup/base_popup.h"

namespace ostrel {

class StandInGooglePickerPopup : public BasePopup {
  OSTREL_COMPONENT(StandInGooglePickerPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/datatransfer/standingooglepickerpopup_prefab";

  // Empty unless an account was chosen.
  const std::string& ChosenSubject() const { return _chosenSubject; }

 private:
  void OnClickAccount(int number);

  std::string _chosenSubject;
};

}  // namespace ostrel
