// From the home page to the music selection, when all that it needs has been downloaded.
#include "benchmarks/support/benchmark.h"
#include "benchmarks/support/game.h"
#include "benchmarks/support/meters.h"

namespace ostrel::bench {
namespace {

constexpr int kVisits = 9;

const Benchmark kBenchmark("page", [] {
  Game game;
  game.Play(kToMusicSelection);
  std::vector<double> worstFrames;
  for (int visit = 0; visit < kVisits; ++visit) {
    game.Play(kBackHome);
    worstFrames.push_back(Percentile(game.Measure(kToMusicSelection).milliseconds, 1));
  }
  // Every visit does the same work, so what differs between them is the machine.
  Report("home to music selection, worst frame", Percentile(worstFrames, 0.5), "ms", 8);
});

}  // namespace
}  // namespace ostrel::bench
