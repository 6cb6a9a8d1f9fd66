// The frames of the own room with every cell of a page filled: goods, and cards in their frames.
#include <fmt/format.h>

#include "benchmarks/support/benchmark.h"
#include "benchmarks/support/game.h"
#include "benchmarks/support/meters.h"

namespace ostrel::bench {
namespace {

// Two framed cards across the top left, and the goods of one cell everywhere else.
std::string FullPage() {
  constexpr int kColumns = 11;
  constexpr int kRows = 6;
  constexpr int kGoods[] = {1002, 1003, 1004, 2002, 2004};
  std::string items;
  int placed = 0;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (column < 6 && row < 2) continue;
      if (!items.empty()) items += ",";
      items += fmt::format(R"({{"posX":{},"posY":{},"roomItemId":{}}})", column, row,
                           kGoods[placed++ % std::size(kGoods)]);
    }
  }
  return fmt::format(
      R"({{"bgItemId":3,"displayItemId":2,"roomItems":[{}],"bromides":[)"
      R"({{"posX":0,"posY":0,"cardId":202101,"exceed":0}},{{"posX":3,"posY":0,"cardId":303101,"exceed":0}}]}})",
      items);
}

const Benchmark kBenchmark("room", [] {
  Game game;
  // The first visit tells what the new room came with.
  game.Play(
      "tap OnClickRoom\nwait page room_top\nwait open rewardlistpopup\ntap OK\n"
      "wait closed rewardlistpopup\nwait idle\nback\nwait page mypage");
  game.Play("player room-page 1 " + FullPage());
  game.Play("tap OnClickRoom\nwait page room_top\nwait idle\nwait seconds 2");
  const Frames frames = game.Measure("wait seconds 20");

  Report("full room frame, 99th percentile", Percentile(frames.milliseconds, 0.99), "ms", 1);
  Report("full room frame, most draw calls", Percentile(frames.drawCalls, 1), "calls", 40);
  Report("full room frame, mean heap allocations", Mean(frames.allocations), "");
});

}  // namespace
}  // namespace ostrel::bench
