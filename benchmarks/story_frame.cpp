// The frames of a story while a line types, two figures before a frosted background and the
// message box, and then as the player reads on, line after line.
#include <string>

#include "benchmarks/support/benchmark.h"
#include "benchmarks/support/game.h"
#include "benchmarks/support/meters.h"

namespace ostrel::bench {
namespace {

constexpr int kLinesRead = 7;

const Benchmark kBenchmark("story", [] {
  Game game;
  game.Play(
      "story play 1010202\nwait text-part 曲順\ntap OnClickNextMask\ntap OnClickNextMask\n"
      "wait text-part 幕開けは");
  // Then as the player reads on, a tap a second, while figures come, go and change their faces,
  // up to the choice that follows.
  std::string steps = "wait seconds 6\n";
  for (int line = 0; line < kLinesRead; ++line) steps += "tap OnClickNextMask\nwait seconds 1\n";
  const Frames frames = game.Measure(steps);

  // The live's bars.
  Report("story frame, 99th percentile", Percentile(frames.milliseconds, 0.99), "ms", 1);
  Report("story frame, median", Percentile(frames.milliseconds, 0.5), "ms");
  Report("story frame, most draw calls", Percentile(frames.drawCalls, 1), "calls", 40);
  Report("story frame, mean heap allocations", Mean(frames.allocations), "");
});

}  // namespace
}  // namespace ostrel::bench
