// Joins notes by their lines, and carries a slide from one part to the next.
#pragma once

#include "live/music_ingame_base.h"
#include "live/notes/notes.h"

namespace ostrel::TapNotes {

// The kind that a tap judges the note as.
Notes::Kind GetNotesType(const Notes& notes);
// SlideProcess, for a long's start only.
void SlideTapProcess(Notes& notes, bool isMove);
// With `isMove`, sends the note's picture along the line to the next part of its long.
void SlideProcess(Notes& notes, bool isMove);
// Enters the note's long under the note's lane.
void SetLongTapList(MusicIngameBase::LongIds& longIds, const Notes& notes);
void MultiNotesLineSetting(Notes& notes, Notes& next, float alpha);

}  // namespace ostrel::TapNotes

namespace ostrel::SlideNotes {

// Gives a middle or an end the curve from the part before it, and an end the whole long's band.
// The earlier parts must be on screen already.
void SlideNoteLineSetting(Notes& notes, Color color);
// Room for the longest long of a chart, made with the pools.
void ReserveJoints(int mostParts);
// The long's end, if it is within the Bad window and within reach of a finger lifted at `point`.
Notes* UpTriggerSlideNotes(Vec3 point, int longId);

}  // namespace ostrel::SlideNotes

namespace ostrel::LongNotes {

// The end of the long that `record` starts; null for any other record.
Notes* GetTargetLongNotes(const ScoreData& record);

}  // namespace ostrel::LongNotes
