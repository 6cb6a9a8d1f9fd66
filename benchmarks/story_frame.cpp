// The frames of a story while a line types: two figures before a frosted background, and the
// message box.
#include "benchmarks/support/benchmark.h"
#include "benchmarks/support/game.h"
#include "benchmarks/support/meters.h"

namespace ostrel::bench {
namespace {

const Benchmark kBenchmark("story", [] {
  Game game;
  game.Play(
      "story play 1010202\nwait text 曲順\ntap OnClickNextMask\ntap OnClickNextMask\n"
      "wait text 幕開けは");
  const Frames frames = game.Measure("wait seconds 6");

  // The live's bars.
  Report("story frame, 99th percentile", Percentile(frames.milliseconds, 0.99), "ms", 1);
  Report("story frame, median", Percentile(frames.milliseconds, 0.5), "ms");
  Report("story frame, most draw calls", Percentile(frames.drawCalls, 1), "calls", 40);
  Report("story frame, mean heap allocations", Mean(frames.allocations), "");
});

}  // namespace
}  // namespace ostrel::bench
