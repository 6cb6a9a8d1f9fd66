// From the home page into the music selection and into each of the other features, when all that
// they need has been downloaded.
#include <fmt/format.h>

#include "benchmarks/support/benchmark.h"
#include "benchmarks/support/features.h"
#include "benchmarks/support/game.h"
#include "benchmarks/support/meters.h"

namespace ostrel::bench {
namespace {

constexpr int kVisits = 9;

// Every visit does the same work, so what differs between them is the machine.
double MedianWorstFrame(Game& game, const std::string& into, const std::string& back) {
  std::vector<double> worstFrames;
  for (int visit = 0; visit < Rounds(kVisits, 1); ++visit) {
    worstFrames.push_back(Percentile(game.Measure(into).milliseconds, 1));
    game.Play(back);
  }
  return Percentile(worstFrames, 0.5);
}

const Benchmark kBenchmark("page", [] {
  Game game;
  OpenEveryFeature(game);
  game.Play(kToMusicSelection);
  game.Play(kBackHome);
  Report("home to music selection, worst frame",
         MedianWorstFrame(game, kToMusicSelection, kBackHome), "ms", 8);
  for (const FeatureRoad& road : FeatureRoads()) {
    FirstVisit(game, road);
    Report(fmt::format("home to {}, worst frame", road.name),
           MedianWorstFrame(game, road.into, road.back), "ms", 8);
  }
});

}  // namespace
}  // namespace ostrel::bench
