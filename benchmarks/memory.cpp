// The memory of a long evening of play, of the client alone: rounds of a visit to every feature and
// a live.
#include <cstdlib>
#include <vector>

#include <fmt/format.h>
#include <malloc.h>

#include "benchmarks/support/benchmark.h"
#include "benchmarks/support/features.h"
#include "benchmarks/support/game.h"
#include "benchmarks/support/meters.h"
#include "engine/os/heap.h"
#include "mypage/mypage_scheduler.h"

namespace ostrel::bench {
namespace {

constexpr int kRounds = 20;
// Enough for a reading on either side of the 2nd round and of the last.
constexpr int kBriefRounds = 4;

// Every feature and back, then a live to its result. It begins and ends on the music selection,
// because the home page holds more or less by what its members happen to say.
void PlayRound(Game& game) {
  game.Play(kBackHome);
  for (const FeatureRoad& road : FeatureRoads()) {
    game.Play(road.into);
    game.Play(road.back);
  }
  game.Play(kToMusicSelection);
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
  OpenEveryFeature(game);
  for (const FeatureRoad& road : FeatureRoads()) FirstVisit(game, road);
  game.Play(kToMusicSelection);
  // A point is read as the median of the rounds on either side of it, since a reading moves by
  // about a per cent with the pages that the heaps of the threads happen to keep.
  Readings early;
  Readings late;
  const int rounds = Rounds(kRounds, kBriefRounds);
  for (int round = 1; round <= rounds + 1; ++round) {
    PlayRound(game);
    if (std::abs(round - 2) <= 1) early.Take();
    if (std::abs(round - rounds) <= 1) late.Take();
    if (round == rounds) {
      Report(fmt::format("memory, the most at any time of {} rounds", rounds),
             PeakResidentMegabytes(), "MB", 250);
    }
  }
  Report(fmt::format("memory allocated, growth from the 2nd round to the {}th", rounds),
         Growth(early.allocated, late.allocated), "%", 2);
  Report(fmt::format("memory resident, growth from the 2nd round to the {}th", rounds),
         Growth(early.resident, late.resident), "%", 2);
}

const Benchmark kBenchmark("memory", Measure, Benchmark::Company::Any);

}  // namespace
}  // namespace ostrel::bench
