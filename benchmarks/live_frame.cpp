// The frames of the densest chart, played flawlessly by touch, which sets off every effect.
#include <fmt/format.h>

#include "benchmarks/support/benchmark.h"
#include "benchmarks/support/game.h"
#include "benchmarks/support/meters.h"
#include "data/master/music_tables.h"
#include "data/master/song_score_data.h"
#include "engine/asset/content_folder.h"

namespace ostrel::bench {
namespace {

// The arguments of `live start` for the sample chart with the most notes a second.
std::string DensestChart() {
  const ContentFolder content;
  std::string densest;
  double mostNotesPerSecond = 0;
  for (const auto& music : MasterDataAccessor::music.All()) {
    for (const auto& level : MasterDataAccessor::musicDetailDifficult.All(music->id)) {
      const auto chart =
          content.Resolve<SongScoreData>(SongScoreData::BundlePath(music->id, level->difficult));
      const std::vector<ScoreData>& notes = chart->ScoreDataList;
      const double notesPerSecond = std::ssize(notes) / double{notes.back().time - notes[0].time};
      if (notesPerSecond <= mostNotesPerSecond) continue;
      mostNotesPerSecond = notesPerSecond;
      densest = fmt::format("{} {}", music->id, level->difficult);
    }
  }
  return densest;
}

const Benchmark kBenchmark("live", [] {
  Game game;
  // Unreported, so that the song of an event plays at any date.
  game.Play("live start " + DensestChart() + " questType=0\nlive play touches until 0");
  const Frames frames = game.Measure("live play touches");
  game.Play("expect live combo all");

  Report("live frame, 99th percentile", Percentile(frames.milliseconds, 0.99), "ms", 1);
  Report("live frame, median", Percentile(frames.milliseconds, 0.5), "ms");
  Report("live frame, most draw calls", Percentile(frames.drawCalls, 1), "calls", 40);
  Report("live frame, mean heap allocations", Mean(frames.allocations), "", 0);
});

}  // namespace
}  // namespace ostrel::bench
