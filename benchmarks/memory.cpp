// The memory of a long evening of play, of the client alone.
#include <cstdlib>
#include <vector>

#include <malloc.h>

#include "benchmarks/support/benchmark.h"
#include "benchmarks/support/game.h"
#include "benchmarks/support/meters.h"
#include "engine/os/heap.h"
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
  return static_cast<double>(heap.uordblks + heap.hblkhd + MappedBytes()) / 1e6;
}

// Without the free pages that the allocator still keeps. The game hands them back at its next page
// change; how many there are meanwhile depends on how its threads happened to interleave.
double HeldResidentMegabytes() {
  malloc_trim(0);
  return ResidentMegabytes();
}

struct Readings {
  std::vector<double> allocated;
  std::vector<double> resident;

  void Take() {
    allocated.push_back(AllocatedMegabytes());
    resident.push_back(HeldResidentMegabytes());
  }
};

double Growth(const std::vector<double>& early, const std::vector<double>& late) {
  return (Percentile(late, 0.5) / Percentile(early, 0.5) - 1) * 100;
}

void Measure() {
  Game game(Game::Server::Apart);
  game.Play(kToMusicSelection);
  // A point is read as the median of the lives on either side of it, since a reading moves by
  // about a per cent with the pages that the heaps of the threads happen to keep.
  Readings early;
  Readings late;
  for (int live = 1; live <= kLives + 1; ++live) {
    PlayRound(game);
    if (std::abs(live - 2) <= 1) early.Take();
    if (std::abs(live - kLives) <= 1) late.Take();
    if (live == kLives) {
      Report("memory, the most at any time of 20 lives", PeakResidentMegabytes(), "MB", 250);
    }
  }
  Report("memory allocated, growth from the 2nd live to the 20th",
         Growth(early.allocated, late.allocated), "%", 2);
  Report("memory resident, growth from the 2nd live to the 20th",
         Growth(early.resident, late.resident), "%", 2);
}

const Benchmark kBenchmark("memory", Measure, Benchmark::Company::Any);

}  // namespace
}  // namespace ostrel::bench
