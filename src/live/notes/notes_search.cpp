/*
 * Finds notes by lane, long, time or id with linear passes over the game's note lists. Small
 * predicates such as InLane and JointAfter say which notes count, and Best, Nearest or First picks
 * one of them. The public functions differ mainly in which list they scan, whether the judgement
 * window applies, and how ties fall. Those that return a pointer give null when nothing fits, and
 * the note still belongs to the pool.
 */
#include "live/notes/notes_search.h"

#include <functional>

namespace ostrel::NotesSearch {
namespace {

using Kind = Notes::Kind;

const auto& Pool() {
  return MusicIngameBase::instance->NotesPoolList();
}

const auto& Active() {
  return MusicIngameBase::instance->ActiveNotesList();
}

float TimeOf(const Notes& notes) {
  return notes.GetScoreData().time;
}

// Of the notes that pass `test`, the one whose `measure` is better than all earlier ones'.
Notes* Best(const auto& candidates, auto test, auto measure, auto isBetter) {
  Notes* best = nullptr;
  for (const auto& candidate : candidates) {
    Notes& notes = *candidate;
    if (!test(notes)) continue;
    // Ties depend on isBetter: a strict comparison keeps the earliest candidate in the list, while
    // less_equal moves on to the last one.
    if (!best || isBetter(std::invoke(measure, notes), std::invoke(measure, *best))) best = &notes;
  }
  return best;
}

Notes* Nearest(const auto& candidates, auto test) {
  // There is no limit on the distance, so if only notes off screen pass the test, one of them is
  // returned.
  return Best(candidates, test, &Notes::AbsoluteTimeDiff, std::less());
}

Notes* NearestInWindow(const auto& candidates, auto test) {
  Notes* nearest = Nearest(candidates, test);
  // A note exactly on the border still counts. Notes off screen measure the largest float and drop
  // out here, which lets callers scan the whole pool.
  return nearest && nearest->AbsoluteTimeDiff() <= MusicGameUtil::_badBorder ? nearest : nullptr;
}

Notes* First(auto test) {
  auto found = Where(test);
  return found.empty() ? nullptr : found.front().Get();
}

auto InLane(int lane) {
  return [lane](const Notes& notes) { return notes.LineId() == lane; };
}

auto InLane(int lane, Kind kind) {
  return [=](const Notes& notes) { return notes.LineId() == lane && notes.NotesType() == kind; };
}

auto InLong(int longId, Kind kind) {
  return [=](const Notes& notes) { return notes.LongId() == longId && notes.NotesType() == kind; };
}

auto JointAfter(const Notes& target) {
  // The target is held by reference, so the test must not outlive it. Comparing times strictly
  // leaves out the target itself and parts at the same moment.
  return [&target](const Notes& notes) {
    return notes.LongId() == target.LongId() && notes.NotesType() != Kind::LongTiny &&
           TimeOf(notes) > TimeOf(target);
  };
}

Notes* LatestBefore(const Notes& target, bool withTiny) {
  const auto isBefore = [&](const Notes& notes) {
    return notes.LongId() == target.LongId() && TimeOf(notes) < TimeOf(target) &&
           (withTiny || notes.NotesType() != Kind::LongTiny);
  };
  // The greatest of the earlier times is the closest one before the target.
  return Best(Pool(), isBefore, TimeOf, std::greater());
}

}  // namespace

Notes* TapNotes(int index) {
  return NearestInWindow(Active(), InLane(index));
}

Notes* TapAllNotes(int index) {
  return NearestInWindow(Pool(), InLane(index));
}

Notes* SideNotes(int index, int laneSplitIndex, Kind notesType) {
  if (laneSplitIndex == 0 || laneSplitIndex == MusicGameUtil::SPLIT_LANE - 1) return nullptr;
  // Apart from the outermost splits, an odd split looks one lane up and an even one a lane down:
  // for index 2, split 3 gives lane 3 and split 4 gives lane 1.
  const int neighbour = laneSplitIndex % 2 == 1 ? index + 1 : index - 1;
  return NearestInWindow(Active(), InLane(neighbour, notesType));
}

Notes* LongEndNotes(int longId) {
  return NearestInWindow(Pool(), InLong(longId, Kind::LongEnd));
}

Notes* NearLongStartNotes(int index) {
  return Nearest(Active(), InLane(index, Kind::LongStart));
}

Notes* SlideStartNotes(int longId) {
  // Neither time nor visibility matters, but the kind must still be set, so a start that was reset
  // is not found.
  return First(InLong(longId, Kind::LongStart));
}

Notes* SlideEndNotes(int longId) {
  return First(InLong(longId, Kind::LongEnd));
}

Notes* NextSlideNotes(const Notes& target) {
  // If two later parts share the next time, this takes the last of them in the pool, and
  // SameSlideNotes the first. With a single next part both return the same note.
  return Best(Pool(), JointAfter(target), TimeOf, std::less_equal());
}

Notes* SameSlideNotes(const Notes& target) {
  return Best(Pool(), JointAfter(target), TimeOf, std::less());
}

Notes* FrontSlideNotes(const Notes& target) {
  return LatestBefore(target, /*withTiny=*/false);
}

Notes* FrontAllSlideNotes(const Notes& target) {
  return LatestBefore(target, /*withTiny=*/true);
}

Notes* MultiNotes(const Notes& target) {
  const ScoreData& own = target.GetScoreData();
  // Needs a target with a nonzero multiId, since 0 marks notes without a partner and they would
  // match each other.
  for (const Ref<Notes>& notes : Pool() | std::views::reverse) {
    const ScoreData& other = notes->GetScoreData();
    if (other.multiId == own.multiId && other.id != own.id) return notes.Get();
  }
  return nullptr;
}

Notes* ById(int id) {
  return First([id](const Notes& notes) { return notes.GetScoreData().id == id; });
}

bool IsLongNotesType(const Notes& notes) {
  // Depends on the order of NotesType, as IsEndVanishNotes does.
  return notes.NotesType() > Kind::AllFlick;
}

}  // namespace ostrel::NotesSearch
