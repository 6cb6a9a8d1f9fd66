#include "data/master/song_score_data.h"

#include <fmt/format.h>

#include "engine/json/json.h"

namespace ostrel {

std::string SongScoreData::BundlePath(int musicId, int difficulty) {
  return fmt::format("misc/prefabs/page/ingame/score_data/{}{}_asset", musicId, difficulty);
}

// A note outside the lanes could be neither drawn nor mirrored: such a chart is no chart at all.
AssetPtr<SongScoreData> SongScoreData::Decode(const AssetSource& source) {
  auto chart = std::make_shared<SongScoreData>(source.name);
  FromJsonInto(AsText(source.bytes), *chart);
  for (const ScoreData& record : chart->ScoreDataList) {
    if (record.lineId >= 0 && record.lineId < kLaneCount) continue;
    throw AssetError(fmt::format("The chart {} puts note {} in lane {}, outside 0 to {}",
                                 source.name, record.id, record.lineId, kLaneCount - 1));
  }
  return chart;
}

}  // namespace ostrel
