/*
 * Passes the player's choice on as one bool and then closes, with a detour through the retire
 * popup before a false.
 */
#include "live/pause/pause_popup.h"

#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/core/bind.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "live/pause/retire_popup.h"
#include "shell/popup/appli_ui_popup_manager.h"

namespace ostrel {

OSTREL_REGISTER(PausePopup);

void PausePopup::Initialize(std::function<void(bool)> action) {
  _onClickCallback = std::move(action);
  if (!ServerData::userInfo->IsCompleteTutorial()) SetButtonType(false, true);
}

Task<> PausePopup::OnClickPositive() {
  // Else the question could open over a live that goes on.
  if (!_isAsking) Answer(true);
  return {};
}

Task<> PausePopup::OnClickNegative() {
  if (_isAsking) co_return;
  const ScopedFlag asking(_isAsking);
  // The lambda needs no bool, because with isAuto false the retire popup calls back only when the
  // player confirms. A refusal leaves this popup open for another choice.
  co_await ShowPopup<RetirePopup>(Bind(this, [this] { Answer(false); }), false);
}

void PausePopup::Answer(bool isContinue) {
  _onClickCallback(isContinue);
  Close(true);
}

}  // namespace ostrel
