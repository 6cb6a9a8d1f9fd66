/*
 * Shows the terms and the policy on request, and records which versions the player has agreed to.
 * The record is written as the popup closes, and the start process compares it with the master
 * data to decide whether to ask again.
 */
#include "app/title/popups/terms_of_service_popup.h"

#include "data/master/system_tables.h"
#include "data/saves/local_save_notation_version.h"
#include "engine/scene/register.h"
#include "shell/popup/appli_ui_popup_manager.h"

namespace ostrel {

OSTREL_REGISTER(TermsOfServicePopup, _termOfService, _policy, OnClickTerms, OnClickPolicy);

void TermsOfServicePopup::SetButtonDisplay(bool showTermOfService, bool showPolicy) {
  _termOfService->SetActive(showTermOfService);
  _policy->SetActive(showPolicy);
}

void TermsOfServicePopup::SaveVersion() {
  for (const int id : {kTermsNotationId, kPolicyNotationId}) {
    LocalSaveNotationVersion::Instance().SetVersion(id, NotationMasterAccessor::GetVersion(id));
  }
}

Task<> TermsOfServicePopup::OnClickTerms() {
  return AppliUiPopupManager::ShowTermsPopup();
}

Task<> TermsOfServicePopup::OnClickPolicy() {
  return AppliUiPopupManager::ShowPolicyPopup();
}

Task<> TermsOfServicePopup::OnClose(CloseType closeType) {
  // Any other way of closing leaves the record as it was, so the next start asks again.
  if (closeType == CloseType::POSITIVE) SaveVersion();
  return BasePopup::OnClose(closeType);
}

}  // namespace ostrel
