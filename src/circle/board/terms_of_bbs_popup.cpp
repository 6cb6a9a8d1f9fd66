/*
 * Remembers which version of the board's terms the player agreed to, and reports through one of
 * two callbacks whether the window was closed by agreeing or in some other way.
 */
#include "circle/board/terms_of_bbs_popup.h"

#include <algorithm>

#include "data/api/requests/guild_board_requests.h"
#include "data/common/appli_enum/circles.h"
#include "data/master/guild_tables.h"
#include "data/master/system_tables.h"
#include "data/saves/local_save_notation_version.h"
#include "data/stores/guild_stores.h"
#include "data/stores/server_data.h"
#include "engine/core/scoped.h"
#include "engine/scene/node.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/loaders/page_loaders.h"
#include "shell/popup/appli_ui_popup_manager.h"

namespace ostrel {

OSTREL_REGISTER(TermsOfBbsPopup, OnClickTerms);

void TermsOfBbsPopup::Initialize(Callback confirmed, Callback canceled) {
  _callBackConfirmed = std::move(confirmed);
  _callBackCanceled = std::move(canceled);
  SetData(NotationId::kCircleBoardTerms);
}

Task<> TermsOfBbsPopup::OnClickTerms() {
  co_await AppliUiPopupManager::ShowBbsTermsPopup();
}

Task<> TermsOfBbsPopup::OnClose(CloseType closeType) {
  // The base close is awaited first, so neither callback runs before it has finished.
  co_await ScrollTextPopup::OnClose(closeType);
  if (closeType == CloseType::POSITIVE) {
    // Saved ahead of the callback, so that whatever the callback opens already finds the agreement
    // stored. A close of another type leaves the saved version as it was.
    LocalSaveNotationVersion::Instance().SetVersion(
        NotationId::kCircleBoardTerms,
        NotationMasterAccessor::GetVersion(NotationId::kCircleBoardTerms));
    CallIfSet(_callBackConfirmed);
  } else {
    CallIfSet(_callBackCanceled);
  }
}

}  // namespace ostrel
