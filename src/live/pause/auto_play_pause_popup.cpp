/*
 * Fills in the number of remaining automatic lives from the local save, read once at each SetView
 * call.
 */
#include "live/pause/auto_play_pause_popup.h"

#include "data/saves/local_save_in_game.h"
#include "engine/scene/register.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(AutoPlayPausePopup, _textRemainCount);

void AutoPlayPausePopup::SetView() {
  _textRemainCount->SetFormatText("残り{0}", LocalSaveInGame::Instance().autoPlayCount);
}

}  // namespace ostrel
