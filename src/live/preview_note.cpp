/*
 * Runs a single note without a live, starting each fall on request and hiding the note once it has
 * passed height 0.
 */
#include "live/preview_note.h"

#include "engine/scene/register.h"
#include "live/lanes/music_lane_layout.h"
#include "live/notes/notes.h"

namespace ostrel {

OSTREL_REGISTER(PreviewNote, _laneLayout, _notes);

void PreviewNote::Awake() {
  _laneLayout->SetLane(MusicGameUtil::DEFAULT_LANE);
}

void PreviewNote::SetNotesSprite(AssetPtr<Sprite> sprite) {
  _notes->SetNotesSprite(std::move(sprite));
}

void PreviewNote::Fall(const ScoreData& scoreData, float speed, std::function<void()> onEnd) {
  _notes->Initialize(scoreData, 0, speed, MusicGameUtil::DrawSpeed(speed), 0);
  // There is no live that could be told of a miss.
  _notes->SetJudgeNotes();
  _notes->MoveFinish(std::move(onEnd));
  // Undoes the hiding that Update did during the fall before.
  _notes->ShowSprite(true);
}

void PreviewNote::Update() {
  // Hiding does not end the fall: its end is reported through the callback given to MoveFinish.
  if (_notes->Height() < 0) _notes->ShowSprite(false);
}

}  // namespace ostrel
