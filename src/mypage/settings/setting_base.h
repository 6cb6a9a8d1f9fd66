// A tab of the device's settings.
#pragma once

#include "mypage/settings/setting_tab.h"

namespace ostrel {

class SettingBase : public SettingTab {
 public:
  virtual void Initialize() { HoldScroll(); }
};

}  // namespace ostrel
