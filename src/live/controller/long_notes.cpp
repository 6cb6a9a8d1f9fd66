// MusicGameController: pressing, holding, taking up again and releasing long notes and slides.
#include <algorithm>
#include <utility>
#include <vector>

#include "live/controller/music_game_controller.h"
#include "live/lanes/notes_tap_button.h"
#include "live/notes/note_links.h"
#include "live/notes/note_rules.h"
#include "live/notes/notes_search.h"
#include "live/notes/notes_slide_controller.h"
#include "shell/sound/appli_sound_manager.h"

namespace ostrel {

// `index` is the touched lane, which may lie beside the note's.
void MusicGameController::BeginHold(Notes& start, int index, int laneSplitIndex) {
  TapNotes::SlideTapProcess(start, /*isMove=*/false);
  TapNotes::SetLongTapList(_startLongIds, start);
  _noteButtonList[laneSplitIndex]->StartSlide(start.LongId());
  if (_tapLongNotesIds[index] == 0) _holdingLanes[index] = index;
  SetSlideRestart(start.LongId(), index);
  start.StartLongEffect(start.LineId());
}

void MusicGameController::SetSlideRestart(int longId, int laneIndex) {
  if (_tapLongNotesIds[laneIndex] == 0) _tapLongNotesIds[laneIndex] = longId;
  for (const Ref<Notes>& middle : NotesSearch::SlideMiddleNotesList(longId))
    middle->ResetMiddleCheck();
  Notes* end = NotesSearch::SlideEndNotes(longId);
  if (end && end->EndsWithFlick()) end->SetTapSlide(true);
}

// A touch takes up every slide whose head is on its way across that lane.
void MusicGameController::LongResumedMidway(int laneIndex) {
  for (Notes* notes : _activeNotesList) {
    if (!notes->IsWidthSlide()) continue;
    const Notes* next = NotesSearch::NextSlideNotes(*notes);
    if (!next) return;
    const auto [left, right] = std::minmax({notes->LineId(), next->LineId()});
    if (left <= laneIndex && laneIndex <= right) LongResumed(*notes, laneIndex);
  }
}

// The long is entered again under the lane that it set out from, as the touching finger's. While
// another finger holds it there, this one holds it as well, under its own lane.
void MusicGameController::LongResumed(Notes& moveNotes, int laneIndex) {
  const int lane = moveNotes.LineId();
  const bool isHeldByAnother =
      _tapLongNotesIds[lane] == moveNotes.LongId() && _holdingLanes[lane] != laneIndex;
  if (!isHeldByAnother) {
    _tapLongNotesIds[lane] = 0;
    _holdingLanes[lane] = laneIndex;
  } else if (_tapLongNotesIds[laneIndex] == 0) {
    _tapLongNotesIds[laneIndex] = moveNotes.LongId();
    _holdingLanes[laneIndex] = laneIndex;
  }
  moveNotes.NoteSprite().LongStart();
  SetSlideRestart(moveNotes.LongId(), moveNotes.LineId());
  TapNotes::SetLongTapList(_startLongIds, moveNotes);
}

// The longs that the finger of the touched lane carried; none of them is its any longer.
MusicGameController::ReleasedLongs MusicGameController::DropHolds(int index) {
  ReleasedLongs dropped;
  for (int lane = 0; lane < MusicGameUtil::DEFAULT_LANE; ++lane) {
    if (_holdingLanes[lane] != index) continue;
    _holdingLanes[lane] = kFree;
    if (const int longId = std::exchange(_tapLongNotesIds[lane], 0)) dropped.Add(longId);
  }
  return dropped;
}

void MusicGameController::OnSlide(Vec3 slidePosition, int /*index*/, int longId) {
  Notes* end = NotesSearch::SlideEndNotes(longId);
  if (end && end->EndsWithFlick()) end->SlideFlickCheck(slidePosition);
}

// A finger may have pressed a long beside its lane, or taken one up on its way: the release is
// theirs, wherever they are entered.
void MusicGameController::OnUpLongNotes(int index, Vec3 position) {
  EndLaneTouch(index);
  StopLongSE(index);
  ReleasedLongs released = DropHolds(index);
  for (const int longId : released.All()) {
    if (MusicGameUtil::IsMidstLong(longId)) continue;
    if (const Notes* start = NotesSearch::SlideStartNotes(longId)) StopLongSE(start->LineId());
    EndLongEffect(longId);
  }
  if (_startLongIds[index] != 0 && std::ranges::count(released.All(), _startLongIds[index]) == 0)
    released.Add(_startLongIds[index]);
  bool isJudged = false;
  for (const int longId : released.All()) {
    Notes* end = SlideNotes::UpTriggerSlideNotes(position, longId);
    if (!end || end->IsJudge() || end->EndsWithFlick()) continue;
    JudgeProcess(*end, NotesType::LongEnd);
    isJudged = true;
  }
  if (isJudged) OnLongEffectCheck(index);
}

void MusicGameController::OnLongEffectCheck(int index) {
  if (const Notes* start = NotesSearch::NearLongStartNotes(index)) EndLongEffect(start->LongId());
}

void MusicGameController::EndLongEffect(int longId) {
  for (const Ref<Notes>& part : NotesSearch::PartsOf(longId)) {
    if (part->NotesType() == NotesType::LongTiny || !part->NoteSprite().IsActive()) continue;
    part->NoteSprite().LongEnd();
    return;
  }
}

void MusicGameController::OnStartSlide(Notes& notes, int /*index*/) {
  TapNotes::SlideTapProcess(notes, /*isMove=*/true);
}

void MusicGameController::OnMiddleSlide(Notes& notes, int /*index*/) {
  TapNotes::SlideProcess(notes, /*isMove=*/true);
}

void MusicGameController::TinyNotesBehavior(Notes& endNotes) {
  const Notes* before = NotesSearch::FrontSlideNotes(endNotes);
  if (!before) return;
  for (const Ref<Notes>& tiny : NotesSearch::GetLongTinyNotes(endNotes)) {
    const float time = tiny->GetScoreData().time;
    if (before->GetScoreData().time < time && time < endNotes.GetScoreData().time)
      tiny->SetTiny(endNotes);
  }
}

// The end has been hit.
void MusicGameController::FinishLong(Notes& end) {
  // Hit early, it never crosses the line, which is where the sound would stop.
  if (const Notes* start = NotesSearch::SlideStartNotes(end.LongId())) StopLongSE(start->LineId());
  EndSlideNotes(end.LongId(), end.LineId(), /*isActive=*/false);
  for (const Ref<Notes>& tiny : NotesSearch::GetLongTinyNotes(end)) tiny->StopTinyMove();
}

void MusicGameController::EndSlideNotes(int longId, int /*index*/, bool isActive) {
  if (longId == 0) return;
  for (const Ref<Notes>& part : NotesSearch::PartsOf(longId)) {
    part->EndNotes(isActive);
    part->HideSlideSprite();
  }
  // A long that was taken up again is entered under a lane that no finger will lift from.
  std::ranges::replace(_tapLongNotesIds, longId, 0);
}

void MusicGameController::StopLongSE(int index) {
  if (std::exchange(_seLongSounds[index], false))
    AppliSoundManager::instance->StopInGameTap(kHeldNoteCue);
}

void MusicGameController::CoercionStopLongSE() {
  for (int lane = 0; lane < MusicGameUtil::DEFAULT_LANE; ++lane) StopLongSE(lane);
}

}  // namespace ostrel
