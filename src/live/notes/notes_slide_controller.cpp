/*
 * Switches a note's picture and its held-note sparks independently of each other, and derives its
 * opacity afresh from its depth.
 */
#include "live/notes/notes_slide_controller.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register.h"
#include "live/music_game_util.h"

namespace ostrel {

OSTREL_REGISTER(NotesSlideController, _longLoop, _notesSprite, _lean);

void NotesSlideController::IsShow(bool isOn) {
  _isActive = isOn;
  _notesSprite->SetEnabled(isOn);
}

void NotesSlideController::LongStart() {
  _isLongEffect = true;
  _longLoop->SetActive(true);
  _longLoop->Play();
}

void NotesSlideController::LongEnd() {
  _isLongEffect = false;
  _longLoop->SetActive(false);
}

void NotesSlideController::SetSprite(AssetPtr<Sprite> sprite) {
  _notesSprite->SetSprite(std::move(sprite));
}

// Opacity is 0 at NOTES_INIT_POSITION and beyond, and rises linearly over the 25 units before it:
// 10 units nearer gives 0.4, and from 25 on it stays at 1.
float NotesSlideController::SubtreeOpacity() const {
  constexpr float kFadeLength = 25;
  return Clamp01((MusicGameUtil::NOTES_INIT_POSITION - GetNode().WorldPosition().z) / kFadeLength);
}

}  // namespace ostrel
