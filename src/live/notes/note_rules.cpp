/*
 * Answers yes-or-no and lookup questions about a note from its kind, long type, chart record and
 * place, and changes nothing. The two finger tests also read MusicIngameBase::instance, so they
 * need a running game.
 */
#include "live/notes/note_rules.h"

#include <algorithm>

#include "live/music_ingame_base.h"
#include "live/notes/notes.h"
#include "live/notes/notes_line.h"

namespace ostrel::MusicGameUtil {

bool IsVanishNotes(const Notes& notes) {
  if (notes.GetScoreData().multiId != 0) return false;
  const NotesType kind = notes.NotesType();
  // A flick whose long type converts to its own kind is the end of a long, and it stays.
  return kind == NotesType::Tap || (IsFlick(kind) && TypeConversion(notes.LongType()) != kind);
}

bool IsEndVanishNotes(const Notes& notes) {
  // Relies on the order of NotesType, where the parts of a long come after AllFlick.
  return notes.NotesType() <= NotesType::AllFlick || notes.NotesType() == NotesType::LongEnd;
}

NotesSEType GetOtherJudgeSeType(const Notes& notes, NotesSEType seType) {
  if (notes.BonusType() != BonusNotesType::Non) return NotesSEType::Bonus;
  if (notes.GetScoreData().isChorusStart) return NotesSEType::Chance;
  return notes.EndsWithFlick() ? NotesSEType::Flick : seType;
}

bool IsMidstLong(int longId) {
  const auto& held = MusicIngameBase::instance->TapLongNotesIds();
  return longId != 0 && std::ranges::find(held, longId) != held.end();
}

bool IsWithinSlideReach(float fingerX, float notesX) {
  const float reach = MusicIngameBase::instance->SplitSize() + SLIDE_CORRECT_VALUE;
  // Both bounds are exclusive: with a reach of 2 and a part at 5, a finger at 3 is out.
  return notesX - reach < fingerX && fingerX < notesX + reach;
}

std::optional<CurvePoint> TinyNotesPosition(const Notes& tiny, const Notes& endNotes) {
  const NotesLine& line = endNotes.NoteLongLine();
  const int index = line.NearestCurveIndex(tiny.Height());
  if (index < 0) return std::nullopt;
  const Vec3 point = line.CurvePositions()[index];
  return CurvePoint{point.x, point.z, index};
}

}  // namespace ostrel::MusicGameUtil
