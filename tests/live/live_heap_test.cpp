#include <optional>

#include "engine/core/engine.h"
#include "engine/core/scoped.h"
#include "engine/render/compositor.h"
#include "engine/render/draw_list.h"
#include "tests/fixtures/live_test.h"
#include "tests/support/heap_count.h"

namespace ostrel {
namespace {

// A chart that plays each thing twice: taps and flicks with their hit effects, slides with tiny
// notes, two notes at once joined by a line, and the combo and score counting up. Once the first
// round has shown each thing, a frame of the second, drawn too, takes nothing from the heap. The
// player's fingers and the script are left out.
TEST_F(LiveTest, AWarmedFrameTakesNothingFromTheHeap) {
  constexpr float kRound = 6;
  for (const float start : {2.0f, 2 + kRound}) {
    for (int i = 0; i < 8; ++i)
      Add(start + i * 0.2f, i % 7, i % 4 == 3 ? Kind::UpFlick : Kind::Tap);
    AddLong({{start + 2, 1}, {start + 2.3f, 2, Kind::LongTiny}, {start + 2.6f, 3}, {start + 3, 5}});
    AddLong({{start + 2.2f, 6}, {start + 2.8f, 6}});
    const int pair = static_cast<int>(start);
    Add(start + 3.5f, 0).multiId = pair;
    Add(start + 3.5f, 4).multiId = pair;
  }
  Start();
  DrawList list;
  int blocks = 0;
  int frames = 0;
  bool isCounted = false;
  const ScopeExit restore([&, usual = Game().runFrame] { Game().runFrame = usual; });
  Game().runFrame = [&](Engine& engine) {
    std::optional<HeapCount> heap;
    if (isCounted) heap.emplace();
    engine.Step();
    GetSystem<Compositor>().BuildFrame(list);
    if (heap) blocks += heap->Blocks(), ++frames;
  };
  Run("live play touches until " + std::to_string(2 + kRound));

  isCounted = true;
  Run("live play touches until " + std::to_string(2 + 2 * kRound - 1));
  EXPECT_GT(frames, 200);
  EXPECT_EQ(blocks, 0);
  EXPECT_EQ(Judged(), (Counts{2 * 16, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace ostrel
