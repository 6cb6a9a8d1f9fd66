// The resident memory of a long evening of play. The embedded server's is in it too.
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

void Measure() {
  Game game;
  game.Play(kToMusicSelection);
  double afterSecondLive = 0;
  for (int live = 1; live <= kLives; ++live) {
    PlayRound(game);
    if (live == 2) afterSecondLive = ResidentMegabytes();
  }
  Report("memory, the most at any time of 20 lives", PeakResidentMegabytes(), "MB", 250);
  Report("memory, growth from 2 lives to 20 and 200 page changes",
         (ResidentMegabytes() / afterSecondLive - 1) * 100, "%", 2);
}

const Benchmark kBenchmark("memory", Measure, Benchmark::Company::Any);

}  // namespace
}  // namespace ostrel::bench
