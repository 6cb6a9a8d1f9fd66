#include "data/master/song_score_data.h"

#include <fmt/format.h>

#include "engine/json/json.h"

namespace ostrel {

std::string SongScoreData::BundlePath(int musicId, int difficulty) {
  return fmt::format("misc/prefabs/page/ingame/score_data/{}{}_asset", musicId, difficulty);
}

AssetPtr<SongScoreData> SongScoreData::Decode(const AssetSource& source) {
  auto chart = std::make_shared<SongScoreData>(source.name);
  FromJsonInto(AsText(source.bytes), *chart);
  return chart;
}

}  // namespace ostrel
