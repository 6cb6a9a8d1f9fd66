/*
 * Turns each gesture into a head record, adds the later points of a hold, then sorts all records
 * by time and numbers them. Pairs are found by comparing neighbouring gestures, so these must
 * arrive sorted by start. A hold's records share one long number, which other notes leave at 0.
 */
#include "tools/content/chart/notation.h"

#include <algorithm>
#include <cmath>

#include "tools/content/chart/chart_rules.h"

namespace ostrel::content {
namespace {

ScoreData Record(Waypoint point, NoteKind kind, const Cues& cues, int longId) {
  return {.time = static_cast<float>(cues.Seconds(point.tick)),
          .lineId = point.lane,
          .notesType = static_cast<int>(kind),
          .longId = longId};
}

// The passing points strictly between the two ends of a leg.
std::vector<Waypoint> PointsBetween(Waypoint from, Waypoint to, int step) {
  std::vector<Waypoint> points;
  // Steps back from the far end, a whole step clear of both ends: ticks 0 to 100 with step 30 give
  // 70, then 40, and lanes 1 to 4 round to 3 and 2 there. A step of 0 or less gives no points.
  for (int tick = to.tick - step; step > 0 && tick >= from.tick + step; tick -= step) {
    const double share = static_cast<double>(tick - from.tick) / (to.tick - from.tick);
    points.push_back({tick, static_cast<int>(std::lround(std::lerp(from.lane, to.lane, share)))});
  }
  return points;
}

void AddHoldParts(const Gesture& hold, int longId, const Cues& cues, const ChartStyle& style,
                  std::vector<ScoreData>& records) {
  for (std::size_t i = 1; i < hold.path.size(); ++i) {
    for (const Waypoint point : PointsBetween(hold.path[i - 1], hold.path[i], style.tinyTicks)) {
      // Next to the start it would take a late press, and next to the end an early release would
      // leave it uncounted.
      const int ticksFromAnEnd = std::min(point.tick - hold.Start(), hold.End() - point.tick);
      if (cues.Seconds(ticksFromAnEnd) < kSameLaneSeconds) continue;
      records.push_back(Record(point, NoteKind::kLongTiny, cues, longId));
    }
    const bool isLast = i + 1 == hold.path.size();
    records.push_back(
        Record(hold.path[i], isLast ? NoteKind::kLongEnd : NoteKind::kLongMiddle, cues, longId));
  }
  // The last leg ends by pushing the hold's end, so back() is that record.
  records.back().longFlickType = static_cast<int>(hold.flick);
}

}  // namespace

std::vector<ScoreData> Notate(std::span<const Gesture> gestures, const Cues& cues,
                              const ChartStyle& style) {
  std::vector<ScoreData> records;
  int longCount = 0;
  int pairCount = 0;
  for (std::size_t i = 0; i < gestures.size(); ++i) {
    const Gesture& gesture = gestures[i];
    // Starts of 0, 480, 480 and 960 give multiId 0, 1, 1 and 0.
    const bool opensPair = i + 1 < gestures.size() && gestures[i + 1].Start() == gesture.Start();
    const bool closesPair = i > 0 && gestures[i - 1].Start() == gesture.Start();
    if (opensPair) ++pairCount;

    ScoreData head = gesture.IsHold()
                         ? Record(gesture.path.front(), NoteKind::kLongStart, cues, ++longCount)
                         : Record(gesture.path.front(), gesture.flick, cues, 0);
    head.multiId = opensPair || closesPair ? pairCount : 0;
    head.isChorusStart = gesture.opensChance;
    records.push_back(head);
    if (gesture.IsHold()) AddHoldParts(gesture, head.longId, cues, style, records);
  }

  // A hold is written whole before the next gesture, so times can run backwards until here. Ids
  // have to wait for the final order.
  std::ranges::stable_sort(records, {}, &ScoreData::time);
  int id = 0;
  for (ScoreData& record : records) record.id = ++id;
  return records;
}

}  // namespace ostrel::content
