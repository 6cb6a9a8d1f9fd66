/*
 * Keeps two texts with the same level, one for the on state and one for the off state, so that
 * switching the button only swaps which is shown.
 */
#include "music/select/difficult_button.h"

#include "engine/scene/register.h"
#include "music/song_level.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(DifficultButton, _textOn, _textOff, _difficult);

void DifficultButton::SetLevel(int level) {
  _textOn->SetText(LevelText(level));
  _textOff->SetText(LevelText(level));
}

void DifficultButton::SetDifficultButtonOnOff(bool isOn) {
  _textOn->SetActive(isOn);
  _textOff->SetActive(!isOn);
  SetOnOff(isOn);
}

}  // namespace ostrel
