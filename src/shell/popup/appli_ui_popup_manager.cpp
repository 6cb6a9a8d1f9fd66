/*
 * Takes a popup from its template to its place in the stack: Instantiate makes it, the caller
 * fills it, and Open gives it a window and then lists it. If filling or opening throws, what was
 * made is destroyed and the error goes on to the caller.
 */
#include "shell/popup/appli_ui_popup_manager.h"

#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "shell/overlay/appli_indicator_manager.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/page/load_template.h"
#include "shell/popup/appli_popup_controller.h"
#include "shell/popup/root_popup.h"

namespace ostrel {
namespace {

// A window that never opened would still count as open, and block the page and the back key.
void Discard(const Ref<BasePopup>& popup) {
  if (!popup) return;
  // Until the popup's own Open has made a window, there is only the popup's node to destroy.
  const Ref<RootPopup> window = popup->GetRootPopup();
  (window ? window->GetNode() : popup->GetNode()).DestroyNow();
}

}  // namespace

OSTREL_REGISTER(AppliUiPopupManager);

Ref<AppliPopupController> AppliUiPopupManager::controller() {
  return instance ? instance->_appliPopupController : nullptr;
}

Task<Ref<BasePopup>> AppliUiPopupManager::Instantiate(std::string path) {
  if (const auto tooltips = AppliTooltipManager::instance) tooltips->DismissPopTooltips();
  AppliIndicatorManager::Show(false);
  // Runs on a failed load too, so the indicator doesn't stay up.
  const ScopeExit hide([] { AppliIndicatorManager::Hide(true); });
  const auto prefab = co_await LoadTemplate(path);
  co_return prefab->Instantiate<BasePopup>();
}

Task<Ref<BasePopup>> AppliUiPopupManager::ShowFilled(std::string path, Filling fill) {
  const Ref<BasePopup> popup = co_await Instantiate(std::move(path));
  try {
    // There is no window yet: the base setters only store their values, which Open applies later.
    fill(*popup);
  } catch (...) {
    Discard(popup);
    throw;
  }
  co_await Open(popup);
  co_return popup;
}

Task<> AppliUiPopupManager::Open(Ref<BasePopup> popup) {
  try {
    co_await popup->Open();
  } catch (...) {
    Discard(popup);
    throw;
  }
  // Listed before the notice, so the new popup can count as the top one.
  controller()->popupList.Add(popup);
  controller()->NotifyCurrentPopupChanged();
}

void AppliUiPopupManager::CloseAll() {
  controller()->CloseAll();
}

void AppliUiPopupManager::CloseTop() {
  controller()->CloseTopPopup();
}

bool AppliUiPopupManager::HasOpen() {
  return controller()->HasOpen();
}

}  // namespace ostrel
