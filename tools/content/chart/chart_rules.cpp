/*
 * Checks a finished chart in two passes and throws at the first broken rule. The first pass looks
 * at each record and the one before it, which settles ids and time order. The second joins the
 * records of each long note into one stroke and compares every stroke with those that began
 * earlier; it relies on the time order from the first pass. An empty chart fails too, since no
 * note in it opens chance time.
 */
#include "tools/content/chart/chart_rules.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "tools/content/chart/gesture.h"

namespace ostrel::content {
namespace {

// The size of the live's pool of notes.
constexpr int kMaxPartsAtOnce = 100;
// How long a note stays in use after the line, at the lowest speed.
constexpr float kLingerSeconds = 1;

// A single note, or a long note from its start to its end.
struct Stroke {
  // Points into the caller's records, which must outlive the stroke.
  const ScoreData* head = nullptr;
  float end = 0;
  int leftLane = 0;
  int rightLane = 0;
  int parts = 1;
};

bool Is(const ScoreData& record, NoteKind kind) {
  return record.notesType == static_cast<int>(kind);
}

void Require(bool holds, const ScoreData& record, std::string_view rule) {
  if (holds) return;
  throw std::invalid_argument(fmt::format("note {} at {:.2f} s: {}", record.id, record.time, rule));
}

void CheckRecord(const ScoreData& record, const ScoreData* previous, double songSeconds) {
  Require(record.id == (previous ? previous->id + 1 : 1), record, "ids count up from 1");
  // Equal times are allowed, as the two notes of a pair share one.
  Require(!previous || previous->time <= record.time, record, "notes are in time order");
  // The lower limit is exclusive and the upper inclusive: in a song of 120 s, notes lie after 4.5
  // s and up to 119 s.
  Require(record.time > kLeadInSeconds, record, "too early to appear");
  Require(record.time <= songSeconds - kLeadOutSeconds, record, "too near the end of the song");
  Require(record.lineId >= 0 && record.lineId < kLaneCount, record, "no such lane");
  Require(record.longFlickType == 0 || Is(record, NoteKind::kLongEnd), record,
          "only the end of a long note has a long flick");
  // Relies on the order of NoteKind, where the kinds of long notes come last.
  Require((record.longId != 0) == (record.notesType >= static_cast<int>(NoteKind::kLongStart)),
          record, "exactly the parts of long notes have a long id");
}

std::vector<Stroke> StrokesOf(std::span<const ScoreData> records) {
  std::vector<Stroke> strokes;
  // Holds indices and not pointers, because `strokes` may move its elements as it grows.
  std::map<int, std::size_t> openLongs;
  int lastLongId = 0;
  for (const ScoreData& record : records) {
    if (Is(record, NoteKind::kLongStart)) {
      Require(record.longId > lastLongId, record, "long ids count up and are never reused");
      lastLongId = record.longId;
      openLongs[record.longId] = strokes.size();
    }
    if (record.longId == 0 || Is(record, NoteKind::kLongStart)) {
      strokes.push_back({&record, record.time, record.lineId, record.lineId});
      continue;
    }
    // Catches a part that comes before its start or after its end.
    Require(openLongs.contains(record.longId), record, "lies outside its long note");
    Stroke& stroke = strokes[openLongs[record.longId]];
    // The stroke claims all lanes between its outermost ones for its whole length. Parts in lanes
    // 1, 3 and 2 give lanes 1 to 3 and a count of 3.
    stroke = {stroke.head, record.time, std::min(stroke.leftLane, record.lineId),
              std::max(stroke.rightLane, record.lineId), stroke.parts + 1};
    if (Is(record, NoteKind::kLongEnd)) openLongs.erase(record.longId);
  }
  for (const auto& [longId, index] : openLongs) Require(false, *strokes[index].head, "never ends");
  return strokes;
}

// Checks a stroke against those that began before it.
void CheckStroke(const Stroke& stroke, std::span<const Stroke> earlier) {
  const ScoreData& head = *stroke.head;
  // Counts the stroke itself. Looking only at the starts is enough, because the number of busy
  // thumbs rises nowhere else.
  int thumbs = 1;
  int parts = stroke.parts;
  for (const Stroke& other : earlier) {
    if (other.end >= head.time) ++thumbs;
    // The new note appears 4.5 s before it is due, and the other stays for 1 s after its end. So a
    // note at 20 s shares the pool with strokes that end at 14.5 s or later.
    if (other.end + kLingerSeconds + kLeadInSeconds >= head.time) parts += other.parts;
    const bool sharesLanes =
        other.leftLane <= stroke.rightLane && stroke.leftLane <= other.rightLane;
    Require(!sharesLanes || head.time - other.end >= kSameLaneSeconds, head, "its lane is in use");
    // Zero means unpaired, so two single notes do not match by their zeros.
    const bool isPair = head.multiId != 0 && head.multiId == other.head->multiId;
    Require(isPair == (head.time == other.head->time), head,
            "exactly the notes of one moment share a multi id");
  }
  Require(thumbs <= 2, head, "needs a third thumb");
  Require(parts <= kMaxPartsAtOnce, head, "too many notes are on their way at once");
}

}  // namespace

void CheckChart(std::span<const ScoreData> records, double songSeconds) {
  const ScoreData* previous = nullptr;
  for (const ScoreData& record : records) {
    CheckRecord(record, previous, songSeconds);
    previous = &record;
  }
  const std::vector<Stroke> strokes = StrokesOf(records);
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    CheckStroke(strokes[i], std::span(strokes).first(i));
  }
  if (std::ranges::count_if(records, &ScoreData::isChorusStart) != 1) {
    throw std::invalid_argument("exactly one note opens chance time");
  }
}

}  // namespace ostrel::content
