/*
 * Finds the popup on top and closes windows. The top is worked out from popupList on each call,
 * while CloseAll and HasOpen search the scene by tag instead.
 */
#include "shell/popup/appli_popup_controller.h"

#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "shell/popup/base_popup.h"
#include "shell/popup/root_popup.h"

namespace ostrel {

OSTREL_REGISTER(AppliPopupController, _popupRoot, _errorPopupRoot);

Ref<RootPopup> AppliPopupController::GetTopPopupRoot() const {
  const auto& popups = popupList.Items();
  // Searched from the back, where new popups are added. Empty or inactive entries are passed over:
  // with A and B active and C inactive, B is the top.
  const auto top = std::find_if(popups.rbegin(), popups.rend(), [](const Ref<BasePopup>& popup) {
    return popup && popup->GetNode().ActiveInHierarchy();
  });
  return top != popups.rend() ? (*top)->GetRootPopup() : nullptr;
}

void AppliPopupController::NotifyCurrentPopupChanged() const {
  const Ref<RootPopup> top = GetTopPopupRoot();
  for (const Ref<BasePopup>& popup : popupList.Items()) {
    // The top window is told as well, and `top` is empty if no listed popup is active.
    if (popup) popup->GetRootPopup()->OnCurrentPopupChanged(top);
  }
}

void AppliPopupController::CloseTopPopup() const {
  if (const Ref<RootPopup> top = GetTopPopupRoot()) top->CloseWindow(false);
}

void AppliPopupController::CloseAll() const {
  for (const Ref<Node>& node : Scene::FindAllWithTag(RootPopup::kTag)) {
    if (const auto window = node->GetComponent<RootPopup>()) window->CloseWindow(false);
  }
}

bool AppliPopupController::HasOpen() const {
  return static_cast<bool>(Scene::FindWithTag(RootPopup::kTag));
}

}  // namespace ostrel
