// A chart: the notes of one song at one difficulty. Its bundle holds it as one JSON text.
#pragma once

#include <vector>

#include "engine/json/record.h"

namespace ostrel {

// A long note is one LongStart, any LongMiddle and LongTiny records and one LongEnd, in time order.
struct ScoreData {
  int id = 0;             // Unique in the chart, from 1.
  float time = 0;         // When it reaches the judgement line, in seconds of the song.
  int lineId = 0;         // The lane, 0 to 6 from the left.
  int notesType = 0;      // A MusicGameUtil::NotesType.
  int longId = 0;         // Shared by the parts of one long note, else 0.
  int longFlickType = 0;  // On a LongEnd, the MusicGameUtil::LongFlickType that ends it.
  int multiId = 0;        // Shared by simultaneous notes, else 0.
  int longCurveId = 0;    // A MusicGameUtil::eCurveType. Lines are drawn straight all the same.
  bool isChorusStart = false;  // Hitting it opens chance time.
  OSTREL_FIELDS(ScoreData, id, time, lineId, notesType, longId, longFlickType, multiId, longCurveId,
                isChorusStart)
};

struct SongScoreData {
  std::vector<ScoreData> ScoreDataList;
  // The live reads none of these three.
  int laneCount = 0;
  float bpm = 0;
  float offset = 0;
  OSTREL_FIELDS(SongScoreData, ScoreDataList, laneCount, bpm, offset)
};

}  // namespace ostrel
