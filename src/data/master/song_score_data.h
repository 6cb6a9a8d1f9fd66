// A chart: the notes of one song at one difficulty. The content tool writes it, the live plays it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/json/record.h"

namespace ostrel {

struct ScoreData {
  int id = 0;      // From 1.
  float time = 0;  // Of the music, when the note reaches the line.
  int lineId = 0;  // The lane, 0 to 6 from the left.
  int notesType = 0;
  int longId = 0;              // Shared by the parts of one long note; 0 for other notes.
  int longFlickType = 0;       // How a long note ends; only on its end.
  int multiId = 0;             // Shared by simultaneous notes; 0 for a single one.
  int longCurveId = 0;         // The line that leaves this note: 1 bends right, 2 left.
  bool isChorusStart = false;  // The note opens chance time.
  OSTREL_FIELDS(ScoreData, id, time, lineId, notesType, longId, longFlickType, multiId, longCurveId,
                isChorusStart)
};

class SongScoreData : public Asset {
 public:
  static constexpr std::string_view kKind = "chart";
  static constexpr int kLaneCount = 7;

  // The bundle that holds a chart. The tutorial's has difficulty 0.
  static std::string BundlePath(int musicId, int difficulty);
  // Refuses a note outside the lanes.
  static AssetPtr<SongScoreData> Decode(const AssetSource& source);

  explicit SongScoreData(std::string name = {}) : Asset(std::move(name)) {}

  std::vector<ScoreData> ScoreDataList;
  int laneCount = 0;
  float bpm = 0;
  float offset = 0;
  OSTREL_FIELDS(SongScoreData, ScoreDataList, laneCount, bpm, offset)
};

}  // namespace ostrel
