// The rules of MusicGameUtil that look at a note on screen.
#pragma once

#include <optional>

#include "live/live_enums.h"

namespace ostrel {
class Notes;
}

namespace ostrel::MusicGameUtil {

// Whether it leaves the screen as soon as it is hit. One of a pair stays for its line's sake.
bool IsVanishNotes(const Notes& notes);
// Whether it leaves the screen at the end of its way. A long's other parts wait for their end.
bool IsEndVanishNotes(const Notes& notes);
// `seType`, unless the note ends a long with a flick, is a bonus or opens chance time.
NotesSEType GetOtherJudgeSeType(const Notes& notes, NotesSEType seType);

// Whether a finger holds that long.
bool IsMidstLong(int longId);
// Whether a finger is near enough to a part of the long that it holds.
bool IsWithinSlideReach(float fingerX, float notesX);

struct CurvePoint {
  float x;
  float z;
  int index;
};
// The point of the curve towards `endNotes` that is level with `tiny`. None without a curve.
std::optional<CurvePoint> TinyNotesPosition(const Notes& tiny, const Notes& endNotes);

}  // namespace ostrel::MusicGameUtil
