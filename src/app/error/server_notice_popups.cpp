#include "app/error/server_notice_popups.h"

#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "shell/device/browser.h"
#include "shell/page/appli_ui_view_transition_manager.h"
#include "shell/page/shell_destinations.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// A tutorial goes no further than a step that the server turned away, so there a popup that would
// leave the player where they are leads to the title, whose next start takes the tutorial up again.
// Before the login knows the player, as at the title, the player stays.
bool StaysAfterRefusal() {
  return !ServerData::userInfo->user || ServerData::userInfo->IsCompleteTutorial();
}

}  // namespace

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
  return isCloseOnly && StaysAfterRefusal() ? AppliUiViewTransitionManager::instance->Close()
                                            : ReturnToTitle();
}

OSTREL_REGISTER(UpdateAppPopup);

Task<> UpdateAppPopup::OnClickPositive() {
  return OpenInBrowser(ConstantMasterAccessor::GetStrValue(ConstantId::kAppUpdateUrl));
}

Task<> UpdateAppPopup::OnClickClose() {
  if (!StaysAfterRefusal()) co_await ReturnToTitle();
}

OSTREL_REGISTER(UpdateResoucePopup);

Task<> UpdateResoucePopup::OnClickPositive() {
  Close(true);
  return ReturnToTitle();
}

}  // namespace ostrel
