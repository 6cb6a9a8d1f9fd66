// The tutorial's overlay, for the manager in the shell.
#include "shell/tutorial/tutorial_overlay.h"

#include "account/tutorial/tutorial_ui_controller.h"
#include "engine/template/template.h"

namespace ostrel::TutorialOverlay {

// Creates the tutorial's controller from its prefab and forwards the calls made on it, so callers
// need nothing but these functions. The controller is initialized before it is returned, so the
// other functions receive one that is ready for use.
Ref<TutorialUIController> Open(const Template& prefab, Node& parent) {
  const Ref<TutorialUIController> overlay = prefab.Instantiate<TutorialUIController>(parent);
  overlay->Initialize();
  return overlay;
}

void OnPlayDataStart(TutorialUIController& overlay, const DTOTutorial& row) {
  overlay.OnPlayDataStart(row);
}

void SetMaskActive(TutorialUIController& overlay, bool isActive) {
  overlay.SetMaskActive(isActive);
}

void Destroy(TutorialUIController& overlay) {
  overlay.DestroyController();
}

}  // namespace ostrel::TutorialOverlay
