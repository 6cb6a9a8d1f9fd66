// Hands the stacks of popups and of views to their managers, at start-up.
#pragma once

#include "engine/scene/singleton_component.h"

namespace ostrel {

class AppliPopupController;
class AppliViewController;

class AppliPopupViewManager : public SingletonComponent<AppliPopupViewManager> {
  OSTREL_COMPONENT(AppliPopupViewManager, Component)

 public:
  void Init();

 private:
  Ref<AppliPopupController> _appliPopupController;
  Ref<AppliViewController> _appliViewController;
};

}  // namespace ostrel
