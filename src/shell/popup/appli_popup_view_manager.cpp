/*
 * Passes each controller to its manager. Both manager instances must exist before Init runs, and
 * popups can be opened only after it, since opening one uses the controller unchecked.
 */
#include "shell/popup/appli_popup_view_manager.h"

#include "engine/scene/register.h"
#include "shell/popup/appli_popup_controller.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "shell/view/appli_view_controller.h"

namespace ostrel {

OSTREL_REGISTER(AppliPopupViewManager, _appliPopupController, _appliViewController);

void AppliPopupViewManager::Init() {
  AppliUiPopupManager::instance->SetController(_appliPopupController);
  AppliUiViewManager::instance->SetController(_appliViewController);
  _appliViewController->Init();
}

}  // namespace ostrel
