/*
 * Keeps one difficulty selected across a row of buttons. A press goes through OnClick to
 * SetDifficult, which redraws the buttons, and then on to the callback, while a change from code
 * stops at SetDifficult.
 */
#include "music/select/difficult_select_unit.h"

#include "engine/scene/register.h"
#include "music/select/difficult_button.h"
#include "music/song_level.h"
#include "widgets/animation_controller.h"

namespace ostrel {

OSTREL_REGISTER(DifficultSelectUnit, _animCtrl, _difficultButtonList, OnClick);

void DifficultSelectUnit::Initialize(int difficult, std::function<void(int)> onChangeCallback) {
  _onChangeCallback = std::move(onChangeCallback);
  SetDifficult(difficult);
}

void DifficultSelectUnit::SetDifficult(int difficult) {
  _difficult = difficult;
  UpdateButtonList();
}

void DifficultSelectUnit::UpdateButtonList() {
  for (const auto& button : _difficultButtonList) {
    button->SetDifficultButtonOnOff(button->Difficult() == _difficult);
  }
}

void DifficultSelectUnit::SetLevel(int musicId) {
  for (const auto& button : _difficultButtonList) {
    button->SetLevel(SongLevel(musicId, button->Difficult()));
  }
  // Overrides an earlier SetEnable, so a caller with its own reason to disable the buttons must do
  // so after this.
  SetEnable(musicId != 0);
}

void DifficultSelectUnit::SetEnable(bool isEnable) {
  for (const auto& button : _difficultButtonList) button->SetEnable(isEnable);
}

void DifficultSelectUnit::InAnimation() {
  _animCtrl->SetTrigger("in");
}

void DifficultSelectUnit::OnClick(int difficult) {
  if (difficult == _difficult) return;
  SetDifficult(difficult);
  // Called through a copy, which stays alive even if the callback runs Initialize and replaces the
  // member.
  if (const auto callback = _onChangeCallback) callback(difficult);
}

}  // namespace ostrel
