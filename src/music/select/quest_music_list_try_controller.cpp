/*
 * Marks the panel as active and shows its node, without filling a list.
 */
#include "music/select/quest_music_list_try_controller.h"

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(QuestMusicListTryController);

void QuestMusicListTryController::Show() {
  _isActive = true;
  SetActive(true);
}

}  // namespace ostrel
