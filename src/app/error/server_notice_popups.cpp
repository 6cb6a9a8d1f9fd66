#include "app/error/server_notice_popups.h"

#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "shell/device/browser.h"
#include "shell/page/appli_ui_view_transition_manager.h"
#include "shell/page/shell_destinations.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(MaintenancePopup, _message, _textDateTime);

void MaintenancePopup::SetData(int errorCode, const std::string& errorMessage) {
  _maintenanceCode = errorCode;
  const auto parts = Split(errorMessage, "|");
  if (!errorMessage.empty()) _message->SetText(parts[0]);
  const bool hasPeriod = parts.size() > 1;
  _textDateTime->SetText(hasPeriod ? Replace(parts[1], "-", "/") : "");
  _textDateTime->SetActive(hasPeriod);
}

Task<> MaintenancePopup::OnClickPositive() {
  return OpenInBrowser(ConstantMasterAccessor::GetStrValue(ConstantId::kMaintenanceUrl));
}

Task<> MaintenancePopup::OnClickClose() {
  Close(true);
  const bool isCloseOnly = _maintenanceCode == ConstantMasterAccessor::GetIntValue(
                                                   ConstantId::kCloseOnlyMaintenanceCode);
  return isCloseOnly ? AppliUiViewTransitionManager::instance->Close() : ReturnToTitle();
}

OSTREL_REGISTER(UpdateAppPopup);

Task<> UpdateAppPopup::OnClickPositive() {
  return OpenInBrowser(ConstantMasterAccessor::GetStrValue(ConstantId::kAppUpdateUrl));
}

OSTREL_REGISTER(UpdateResoucePopup);

Task<> UpdateResoucePopup::OnClickPositive() {
  Close(true);
  return ReturnToTitle();
}

}  // namespace ostrel
