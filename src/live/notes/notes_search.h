// Finds the note that a touch means, and the other parts of a long or a pair. Each query gives null
// when nothing fits. Of equally good notes the earlier in the pool wins, unless it says otherwise.
#pragma once

#include <ranges>

#include "live/music_ingame_base.h"
#include "live/notes/notes.h"

namespace ostrel::NotesSearch {

// --- By time. All but the last look only within the Bad window, its bound included. ---

Notes* TapNotes(int index);
// The same, also among notes that have spawned in this frame.
Notes* TapAllNotes(int index);
// In the lane beside the touched half of lane `index`.
Notes* SideNotes(int index, int laneSplitIndex, Notes::Kind notesType);
Notes* LongEndNotes(int longId);
Notes* NearLongStartNotes(int index);

// --- Within a long. These see the pool's resting notes too. ---

Notes* SlideStartNotes(int longId);
Notes* SlideEndNotes(int longId);
// The part that follows, tiny notes aside. At equal times the first takes the later in the pool.
Notes* NextSlideNotes(const Notes& target);
Notes* SameSlideNotes(const Notes& target);
// The part that goes before, without and with tiny notes.
Notes* FrontSlideNotes(const Notes& target);
Notes* FrontAllSlideNotes(const Notes& target);

// The last other note of the pool with the same multi id.
Notes* MultiNotes(const Notes& target);
Notes* ById(int id);
// True for a note that has been reset, too.
bool IsLongNotesType(const Notes& notes);

// --- Lists, as views of the pool ---

template <class Test>
auto Where(Test test) {
  return MusicIngameBase::instance->NotesPoolList() |
         std::views::filter([test](const Ref<Notes>& notes) { return test(*notes); });
}

inline auto PartsOf(int longId) {
  return Where([longId](const Notes& notes) { return notes.LongId() == longId; });
}

// By the kind in the chart, which a reset leaves.
inline auto PartsOf(int longId, Notes::Kind kind) {
  return Where([=](const Notes& notes) {
    return notes.LongId() == longId && notes.GetScoreData().notesType == static_cast<int>(kind);
  });
}

inline auto GetLongTinyNotes(const Notes& target) {
  return PartsOf(target.LongId(), Notes::Kind::LongTiny);
}

inline auto SlideMiddleNotesList(int longId) {
  return PartsOf(longId, Notes::Kind::LongMiddle);
}

inline auto SameLineNotes(const Notes& target) {
  return Where([lane = target.LineId()](const Notes& notes) { return notes.LineId() == lane; });
}

}  // namespace ostrel::NotesSearch
