// The frames of the home page while the player does nothing.
#include "benchmarks/support/benchmark.h"
#include "benchmarks/support/game.h"
#include "benchmarks/support/meters.h"
#include "engine/text/shaped_text.h"
#include "engine/ui/layout.h"

namespace ostrel::bench {
namespace {

const Benchmark kBenchmark("home", [] {
  Game game;
  // The greeting has to be over.
  game.Play("wait seconds 20");
  const std::int64_t settledBefore = Layout::SettledCount();
  const std::int64_t shapedBefore = ShapedTextCount();
  const Frames frames = game.Measure("wait seconds 30");

  Report("idle home frame, 99th percentile", Percentile(frames.milliseconds, 0.99), "ms", 0.5);
  Report("idle home frame, most draw calls", Percentile(frames.drawCalls, 1), "calls", 40);
  Report("idle home frame, mean heap allocations", Mean(frames.allocations), "");
  Report("idle home, nodes laid out again", Layout::SettledCount() - settledBefore, "nodes", 0);
  Report("idle home, texts shaped again", ShapedTextCount() - shapedBefore, "texts", 0);
});

}  // namespace
}  // namespace ostrel::bench
