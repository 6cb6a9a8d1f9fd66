// A chart as it comes in a bundle. Every note of a chart that is read lies in one of the lanes.
#include "data/master/song_score_data.h"
#include "fuzz/target.h"

namespace ostrel {

namespace {

class NoDependencies : public AssetResolver {
  AssetPtr<Asset> Resolve(std::string_view, const AssetKind&) const override { return nullptr; }
};

}  // namespace

OSTREL_FUZZ(input) {
  const NoDependencies none;
  const auto chart = SongScoreData::Decode({.name = "fuzz", .bytes = input, .dependencies = none});
  for (const ScoreData& record : chart->ScoreDataList) {
    Insist(record.lineId >= 0 && record.lineId < SongScoreData::kLaneCount,
           "a note outside the lanes was kept");
  }
}

}  // namespace ostrel
