/*
 * Shows either the start look or the download look of the button, never both, and passes a click
 * on to the callback, or drops it while none is set.
 */
#include "music/select/quest_music_list_button_start.h"

#include "engine/scene/register.h"
#include "widgets/button/base_button.h"

namespace ostrel {

OSTREL_REGISTER(QuestMusicListButtonStart, _button, _startObj, _downloadObj, OnClick);

void QuestMusicListButtonStart::SetView(bool isDownloadMode) {
  _startObj->SetActive(!isDownloadMode);
  _downloadObj->SetActive(isDownloadMode);
}

void QuestMusicListButtonStart::SetEnable(bool isEnable) {
  _button->SetEnable(isEnable);
}

void QuestMusicListButtonStart::OnClick() {
  if (_callback) _callback();
}

}  // namespace ostrel
