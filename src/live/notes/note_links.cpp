/*
 * Lays the lines that join notes, and finds the part that a slide goes to next.
 * SlideNoteLineSetting looks up the part in front, has LayBand span the whole long when the note
 * is its end, and then sets the curve. All bands share one list of joints, which ReserveJoints
 * sizes beforehand and LayBand empties after use.
 */
#include "live/notes/note_links.h"

#include <algorithm>
#include <vector>

#include "live/notes/note_rules.h"
#include "live/notes/notes_line.h"
#include "live/notes/notes_search.h"
#include "live/notes/notes_slide_controller.h"

namespace ostrel {
namespace {

using Kind = Notes::Kind;
using MusicGameUtil::LineMaterialType;

// Used as it is, while a long's band scales with the note size and the lane distance.
constexpr float kMultiLineWidth = 2;

// The joints of the band being laid, whose room is kept from one long to the next.
std::vector<Ref<Node>>& Joints() {
  // There is one list for all calls, so a reference from JointsOf holds its joints only until the
  // next call or clear.
  static std::vector<Ref<Node>> joints;
  return joints;
}

// From its start to its end, without the tiny notes.
const std::vector<Ref<Node>>& JointsOf(const Notes& start) {
  std::vector<Ref<Node>>& joints = Joints();
  joints.clear();
  for (const Notes* joint = &start; joint; joint = NotesSearch::SameSlideNotes(*joint)) {
    joints.emplace_back(joint->GetNode());
  }
  return joints;
}

void LayBand(Notes& end, Color color) {
  const Notes* start = NotesSearch::SlideStartNotes(end.LongId());
  if (!start) return;
  const MusicIngameBase& live = *MusicIngameBase::instance;
  const std::vector<Ref<Node>>& joints = JointsOf(*start);
  // A long with two middles has 4 joints, so 4 - 2 = 2; a start found alone would give -1, which
  // becomes 0.
  const int middleCount = std::max(static_cast<int>(joints.size()) - 2, 0);
  NotesLine& line = end.NoteLongLine();
  line.SetStartLine(start->GetNode(), live.NotesSize() * live.SplitSize(), middleCount);
  line.SetStartID(start->GetScoreData().id);
  line.SetMaterial(live.LineMaterial(LineMaterialType::Long));
  line.SetColor(color);
  // Skips the first and last joint and fills the slots from 0, as many as the count given to
  // SetStartLine.
  end.SetMiddleLine(joints);
  line.SetEndID(end.GetScoreData().id);
  line.SetEndLine(end.GetNode());
  // Clearing keeps the capacity, so the next band can reuse the room.
  Joints().clear();
}

}  // namespace

// Every kind but a long's start, flicks included, is judged as Tap.
Kind TapNotes::GetNotesType(const Notes& notes) {
  return notes.NotesType() == Kind::LongStart ? Kind::LongStart : Kind::Tap;
}

void TapNotes::SlideTapProcess(Notes& notes, bool isMove) {
  if (notes.NotesType() == Kind::LongStart) SlideProcess(notes, isMove);
}

void TapNotes::SlideProcess(Notes& notes, bool isMove) {
  Notes* next = NotesSearch::SameSlideNotes(notes);
  if (!next) return;
  if (isMove) notes.SlideProcess(*next);
  // Does not depend on `isMove`: the tiny notes are reset whenever the next part is the end.
  if (next->NotesType() == Kind::LongEnd) next->ResetTinyNotes();
}

void TapNotes::SetLongTapList(MusicIngameBase::LongIds& longIds, const Notes& notes) {
  // Replaces the id that the lane had. The index is unchecked, so the note's lane must be 0 to 6.
  longIds[notes.LineId()] = notes.LongId();
}

void TapNotes::MultiNotesLineSetting(Notes& notes, Notes& next, float alpha) {
  if (!notes.NoteSprite().IsActive()) return;
  NotesLine& line = notes.NoteMultiLine();
  line.SetStartLine(notes.GetNode(), kMultiLineWidth, 0);
  line.SetColor(alpha);
  line.SetStartID(notes.GetScoreData().id);
  line.SetMaterial(MusicIngameBase::instance->LineMaterial(LineMaterialType::Multi));
  line.SetEndID(next.GetScoreData().id);
  line.SetEndLine(next.GetNode());
}

void SlideNotes::SlideNoteLineSetting(Notes& notes, Color color) {
  if (notes.NotesType() != Kind::LongEnd && notes.NotesType() != Kind::LongMiddle) return;
  const Notes* front = NotesSearch::FrontSlideNotes(notes);
  if (!front) return;
  // An end's one line carries both the band over the whole long and the curve from the part
  // before; a middle's has the curve alone.
  if (notes.NotesType() == Kind::LongEnd) LayBand(notes, color);
  notes.NoteLongLine().SetCurve(front->GetNode(), notes.GetNode());
  // The line is the note's own child, so it cannot outlive the note.
  notes.NoteLongLine().RegisterEnableCallback([&notes] {
    MusicIngameBase::instance->TinyNotesBehavior(notes);
    notes.StartNotesAnimation();
  });
}

void SlideNotes::ReserveJoints(int mostParts) {
  Joints().reserve(mostParts);
}

Notes* SlideNotes::UpTriggerSlideNotes(Vec3 point, int longId) {
  Notes* end = NotesSearch::LongEndNotes(longId);
  // Only the sideways distance counts, not the height at which the finger was lifted.
  return end && MusicGameUtil::IsWithinSlideReach(point.x, end->PositionX()) ? end : nullptr;
}

Notes* LongNotes::GetTargetLongNotes(const ScoreData& record) {
  const bool isStart = static_cast<Kind>(record.notesType) == Kind::LongStart;
  return isStart ? NotesSearch::SlideEndNotes(record.longId) : nullptr;
}

}  // namespace ostrel
