// The memory of a long evening of play. The embedded server's is in it too.
#include <malloc.h>

#include "benchmarks/support/benchmark.h"
#include "benchmarks/support/game.h"
#include "benchmarks/support/meters.h"
#include "mypage/mypage_scheduler.h"

namespace ostrel::bench {
namespace {

constexpr int kLives = 20;
constexpr int kPageChanges = 200;

// A live to its result, and its share of the page changes. It begins and ends on the music
// selection, because the home page holds more or less by what its members happen to say.
void PlayRound(Game& game) {
  for (int change = 0; change < kPageChanges / kLives; change += 2) {
    game.Play(kBackHome);
    game.Play(kToMusicSelection);
  }
  // The stamina comes back meanwhile.
  game.Play("skip 30 minutes\nlive start 1001 4");
  game.Play("live play touches\nwait control NextButton\nwait seconds 5");
  OpenPage(std::make_shared<MypageScheduler>());
  game.Play("settle home");
  game.Play(kToMusicSelection);
}

double AllocatedMegabytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

void Measure() {
  Game game;
  game.Play(kToMusicSelection);
  double earlyAllocated = 0;
  double earlyResident = 0;
  for (int live = 1; live <= kLives; ++live) {
    PlayRound(game);
    if (live != 2) continue;
    earlyAllocated = AllocatedMegabytes();
    earlyResident = ResidentMegabytes();
  }
  Report("memory, the most at any time of 20 lives", PeakResidentMegabytes(), "MB", 250);
  Report("memory allocated, growth from the 2nd live to the 20th",
         (AllocatedMegabytes() / earlyAllocated - 1) * 100, "%", 2);
  // The allocator's free pages move this by a few per cent, as the threads happen to interleave.
  Report("memory resident, growth from the 2nd live to the 20th",
         (ResidentMegabytes() / earlyResident - 1) * 100, "%", 2);
}

const Benchmark kBenchmark("memory", Measure, Benchmark::Company::Any);

}  // namespace
}  // namespace ostrel::bench
