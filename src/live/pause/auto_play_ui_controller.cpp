/*
 * Shows the run's count and turns a click on pause into a popup whose buttons resume the run or
 * break it off.
 */
#include "live/pause/auto_play_ui_controller.h"

#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "live/music_game_util.h"
#include "live/pause/auto_play_pause_popup.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(AutoPlayUIController, _autoText, _autoTextFormat, OnClickPause);

// Must run before the first click, as calling an empty std::function throws.
void AutoPlayUIController::Initialize(Action onClickPause, Action onClickBreak,
                                      Action onClickResume) {
  _onClickPause = std::move(onClickPause);
  _onClickBreak = std::move(onClickBreak);
  _onClickResume = std::move(onClickResume);
}

void AutoPlayUIController::SetPlayCount(int nowPlayCount, int maxPlayCount) {
  _autoText->SetFormatText(_autoTextFormat, nowPlayCount, maxPlayCount);
}

Task<> AutoPlayUIController::OnClickPause() {
  if (_isPausing || MusicGameUtil::_ingameStatus == MusicGameUtil::IngameStatus::Wait) co_return;
  // The flag stays up until this coroutine ends, after the popup has closed, so clicks in between
  // are dropped.
  const ScopedFlag pausing(_isPausing);
  _onClickPause();
  const auto popup = co_await ShowPopup<AutoPlayPausePopup>();
  popup->SetView();
  // The callbacks are passed without a move, since the members serve the next pause too.
  popup->SetCallbackPositive(_onClickResume);
  popup->SetCallbackNegative(_onClickBreak);
  co_await popup->Closed();
}

}  // namespace ostrel
