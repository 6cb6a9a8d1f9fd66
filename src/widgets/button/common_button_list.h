// A row of tab-like buttons, of which the selected one answers too:
// <tabs controller="CommonButtonList">.
#pragma once

#include "widgets/button/tab_controller.h"

namespace ostrel {

class CommonButtonList : public TabController {
  OSTREL_COMPONENT(CommonButtonList, TabController)

  bool AnswersCurrentTab() const override { return true; }
};

}  // namespace ostrel
