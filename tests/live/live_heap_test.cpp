#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scoped.h"
#include "engine/render/compositor.h"
#include "engine/render/draw_list.h"
#include "live/music_game_util.h"
#include "tests/fixtures/live_test.h"
#include "tests/support/heap_count.h"

namespace ostrel {
namespace {

// A chart that plays each thing twice: taps and flicks with their hit effects, slides with tiny
// notes, two notes at once joined by a line, chance time with its chip and spot lights, and the
// combo and score counting up and gaining digits. From the song's start to the frame that opens
// the result, no frame, drawn too, takes anything from the heap, not even one that first shows a
// thing. The player's fingers and the script are left out.
TEST_F(LiveTest, NoFrameOfALiveTakesFromTheHeap) {
  constexpr float kRound = 6;
  for (const float start : {2.0f, 2 + kRound}) {
    for (int i = 0; i < 8; ++i) {
      ScoreData& note = Add(start + i * 0.2f, i % 7, i % 4 == 3 ? Kind::UpFlick : Kind::Tap);
      note.isChorusStart = start > 2 && i == 0;
    }
    AddLong({{start + 2, 1}, {start + 2.3f, 2, Kind::LongTiny}, {start + 2.6f, 3}, {start + 3, 5}});
    AddLong({{start + 2.2f, 6}, {start + 2.8f, 6}});
    const int pair = static_cast<int>(start);
    Add(start + 3.5f, 0).multiId = pair;
    Add(start + 3.5f, 4).multiId = pair;
  }
  // Like the game's, the list has drawn the screens before the live.
  DrawList list;
  std::vector<float> takingFrames;
  takingFrames.reserve(64);
  int frames = 0;
  bool isCounted = false;
  const ScopeExit restore([&, usual = Game().runFrame] { Game().runFrame = usual; });
  Game().runFrame = [&](Engine& engine) {
    std::optional<HeapCount> heap;
    if (isCounted) heap.emplace();
    engine.Step();
    GetSystem<Compositor>().BuildFrame(list);
    if (!heap) return;
    ++frames;
    if (heap->Blocks() != 0) takingFrames.push_back(MusicGameUtil::_musicCurrentTime);
  };
  Start();
  Run("live play touches until 0");

  isCounted = true;
  Run("live play touches");
  EXPECT_GT(frames, 1000);
  EXPECT_THAT(takingFrames, testing::IsEmpty()) << "music times of frames that took from the heap";
  EXPECT_EQ(MusicGameUtil::_ingameStatus, MusicGameUtil::IngameStatus::End);
  EXPECT_EQ(Judged(), (Counts{2 * 16, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace ostrel
