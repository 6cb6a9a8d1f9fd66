/*
 * Opens the release condition popup; the conditions are captured by value, so the callback does
 * not depend on this call's argument.
 */
#include "card/document/document_release_condition.h"

#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/popup/release_condition_popup.h"

namespace ostrel {

void ShowReleaseCondition(std::string conditions) {
  AppliUiPopupManager::Show<ReleaseConditionPopup>(
      ReleaseConditionPopup::kPrefab,
      [conditions](ReleaseConditionPopup& popup) { popup.Initialize(conditions); });
}

}  // namespace ostrel
