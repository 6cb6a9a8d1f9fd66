// The memory of a start whose master data unpacks to 8 GiB of zeros, which the game stops at the
// size that master data may have and refuses as the server's.
#include "benchmarks/support/benchmark.h"
#include "benchmarks/support/game.h"
#include "benchmarks/support/meters.h"

namespace ostrel::bench {
namespace {

void Measure() {
  Game game;
  game.Play(
      "server fail all.bytes bomb 8\n"
      "tap OnClickMenu\ntap タイトルへ\n"
      "wait text-part ERROR CODE : 105\n"
      "wait text-part サーバーから届いたデータが壊れています。");
  Report("memory, the most of a start whose master data unpacks to 8 GiB", PeakResidentMegabytes(),
         "MB", 250);
  // The start after it, with sound data again, goes on.
  game.Play("tap 閉じる\ninclude tests/journeys/common/start.steps");
}

const Benchmark kBenchmark("hostile-master", Measure, Benchmark::Company::Any);

}  // namespace
}  // namespace ostrel::bench
