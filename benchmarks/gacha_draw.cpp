// Ten draws, opened all at once: the worst frame of the reveals, and the memory over 20 of them.
#include <fmt/format.h>
#include <malloc.h>

#include "benchmarks/support/benchmark.h"
#include "benchmarks/support/game.h"
#include "benchmarks/support/meters.h"
#include "engine/os/heap.h"
#include "gacha/draw/gacha_draw_flow.h"

namespace ostrel::bench {
namespace {

constexpr int kDraws = 20;
// Enough for a reading on either side of the 2nd draw and of the last but one.
constexpr int kBriefDraws = 5;
constexpr int kStarsGacha = 1001, kTenDraw = 100102;

double AllocatedMegabytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd + MappedBytes()) / 1e6;
}

void Measure() {
  Game game;
  game.Play("player currency 0 9000000\ntap OnClickGacha\nwait page gacha_top\nwait idle");
  std::vector<double> worst, early, late;
  const int draws = Rounds(kDraws, kBriefDraws);
  for (int draw = 1; draw <= draws; ++draw) {
    GachaUtil::DrawGacha(kStarsGacha, kTenDraw, false);
    game.Play("wait page gacha_animation\nwait control OnClickOpenAllButton");
    const Frames frames = game.Measure(
        "tap OnClickOpenAllButton\nwait open rewardlistpopup\ntap OK\nwait text もう1回引く");
    worst.push_back(Percentile(frames.milliseconds, 1));
    game.Play("tap ガチャトップへ\nwait page gacha_top\nwait idle");
    if (std::abs(draw - 2) <= 1) early.push_back(AllocatedMegabytes());
    if (std::abs(draw - (draws - 1)) <= 1) late.push_back(AllocatedMegabytes());
  }
  Report(fmt::format("gacha ten draw, worst frame (median of {} draws)", draws),
         Percentile(worst, 0.5), "ms", 8);
  Report("gacha ten draw, worst frame of all", Percentile(worst, 1), "ms");
  Report(fmt::format("memory allocated, growth from the 2nd draw to the {}th", draws - 1),
         (Percentile(late, 0.5) / Percentile(early, 0.5) - 1) * 100, "%", 2);
}

const Benchmark kBenchmark("gacha", Measure);

}  // namespace
}  // namespace ostrel::bench
