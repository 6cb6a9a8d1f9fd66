// A circle's board of 10,000 posts, paged back to its first post and scrolled: the frames must stay
// within those of a live, and memory must grow only by what the rows read hold.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <malloc.h>

#include "benchmarks/support/benchmark.h"
#include "benchmarks/support/game.h"
#include "benchmarks/support/meters.h"
#include "circle/board/guild_home_bbs_base_drag_controller.h"
#include "circle/board/guild_home_bbs_message_controller.h"
#include "circle/board/guild_home_bbs_parent.h"
#include "circle/facade/guild_scenes.h"
#include "data/api/models/guild_models.h"
#include "data/common/appli_date_time_util.h"
#include "engine/os/heap.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/recycling_list.h"
#include "server/api/call.h"
#include "server/rules/circles.h"
#include "server/server.h"

namespace ostrel::bench {
namespace {

constexpr int kPosts = 10'000;
// Enough pages for the 10th page back and the pages after it.
constexpr int kBriefPosts = 1'500;
// The newest page, which the board opened again holds alone, has fewer.
constexpr std::size_t kMostRowsOfAPage = 100;
constexpr char kCircle[] = "星見台の夜ふかし組";
constexpr float kUnitsPerFrame = 40;
constexpr float kSecondsToTheStart = 0.4f;
// Readings of the paging back. A frame that merges a page is one in thirty, so its 99th percentile
// swings with the machine's load; the middle reading of several is steady. The middle of five still
// moved by a tenth of a millisecond from run to run on a busy machine: nine give it more to stand
// on.
constexpr int kPagingRounds = 9;

int Posts() {
  return Rounds(kPosts, kBriefPosts);
}

double AllocatedBytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd + MappedBytes());
}

// Ten thousand posts of the circle's members, a minute apart, before the player comes.
void WriteBoard(server::Call& call) {
  {
    server::EnsureCircles(call);
    std::string guildId;
    for (const auto& circle : call.World().TableOf<GuildModel>().All()) {
      if (circle->name == kCircle) guildId = circle->id;
    }
    const auto members = server::MembersOf(call, guildId);
    const auto start = call.Now() - std::chrono::minutes(Posts() + 60);
    const auto table = call.World().TableOf<GuildBbsModel>();
    for (int i = 0; i < Posts(); ++i) {
      const auto at = start + std::chrono::minutes(i);
      auto& post = table.Add();
      post.guildId = guildId;
      post.playerId = members[(i / 3) % members.size()]->playerId;
      post.status = 1;
      post.postedTime =
          std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
      post.postedAt = AppliDateTimeUtil::DateTimeTostring(at);
      post.bbsType = i % 7 == 6 ? 2 : 1;
      post.message = i % 7 == 6
                         ? std::to_string(1 + i % 8)
                         : "ライブの話をしよう。今日の" + std::to_string(i) + "曲目もよかった";
    }
  }
}

int CellCount(GuildHomeBbsMessageController& board) {
  return static_cast<int>(
      board.Scroller()->GetNode().GetComponentsInChildren<GuildHomeBbsMessageCell>(true).size());
}

// A brisk fling through the board, turning round at its ends.
void Scroll(Game& game, RecyclingList& list, int frames) {
  float step = -kUnitsPerFrame;
  for (int frame = 0; frame < frames; ++frame) {
    const float next = list.Offset() + step;
    if (next < 0 || next > list.MaxOffset()) step = -step;
    list.ScrollToOffset(list.Offset() + step, Engine::kFrameSeconds, Ease::Linear);
    game.Session().RunFrames();
  }
}

const Benchmark kBenchmark("board", [] {
  // The stand-in server in a process of its own, so that the frames count the client's work alone.
  Game game(Game::Server::Apart, WriteBoard);
  GuildUtil::ChangeSceneGuild();
  // The journeys' own way in, so that it follows what the circle's first visit shows.
  game.Play(
      "wait page guild_top_content\nwait idle\ninclude tests/journeys/common/join_a_circle.steps\n"
      "wait text あゆむさんが新しくメンバーになりました");
  const auto board = Scene::Find<GuildHomeBbsMessageController>();
  Require(static_cast<bool>(board), "the board is open");

  // As a player pages back: up to the start of the list, then a pull there.
  const auto page = [&] {
    board->Scroller()->ScrollToOffset(0, kSecondsToTheStart, Ease::OutQuad);
    while (board->Scroller()->Offset() > 0) game.Session().RunFrames();
    board->DragController()->StartRefresh(true);
    game.Play("wait idle");
  };
  // From the 10th page back to the first post, measured.
  const auto pageToTheFirstPost = [&] {
    std::size_t held = 0;
    const Frames paging = game.Measure([&] {
      do {
        held = board->CellRows().size();
        page();
      } while (board->CellRows().size() > held);
    });
    Require(std::ssize(board->CellRows()) > Posts(), "the board is read to its first post");
    return paging;
  };
  for (int i = 0; i < 10; ++i) page();
  const double earlyBytes = AllocatedBytes();
  const auto earlyRows = board->CellRows().size();
  const int earlyCells = CellCount(*board);

  const Frames paging = pageToTheFirstPost();
  std::vector<double> pagingReadings{Percentile(paging.milliseconds, 0.99)};
  const double lateBytes = AllocatedBytes();
  const auto lateRows = board->CellRows().size();
  const int cellsMade = CellCount(*board) - earlyCells;

  const Frames scrolling = game.Measure([&] { Scroll(game, *board->Scroller(), 600); });

  // The board opened again holds its newest page only, and is read back once more.
  const auto parent = Scene::Find<GuildHomeBbsParent>();
  Require(static_cast<bool>(parent), "the board's tabs are found");
  const int pagingRounds = Rounds(kPagingRounds, 2);
  while (std::ssize(pagingReadings) < pagingRounds) {
    parent->SwitchingMessageType(false);
    game.Play("wait idle");
    Require(board->CellRows().size() < kMostRowsOfAPage,
            "the board starts again at its newest page");
    for (int i = 0; i < 10; ++i) page();
    pagingReadings.push_back(Percentile(pageToTheFirstPost().milliseconds, 0.99));
  }
  const auto [least, most] = std::ranges::minmax(pagingReadings);

  const std::string posts =
      IsBrief() ? fmt::format("board of {} posts", Posts()) : "board of 10,000 posts";
  Report(
      fmt::format("{}, paging back, 99th percentile, middle of {} readings", posts, pagingRounds),
      Percentile(pagingReadings, 0.5), "ms", 1);
  Report(posts + ", paging back, 99th percentile, lowest reading", least, "ms");
  Report(posts + ", paging back, 99th percentile, highest reading", most, "ms");
  Report(posts + ", scrolling, 99th percentile", Percentile(scrolling.milliseconds, 0.99), "ms", 1);
  Report(posts + ", most draw calls",
         std::max(Percentile(paging.drawCalls, 1), Percentile(scrolling.drawCalls, 1)), "calls",
         40);
  Report("board, memory for each post read", (lateBytes - earlyBytes) / (lateRows - earlyRows),
         "bytes", 2048);
  Report("board, cells made from the 10th page to the first post", cellsMade, "cells", 4);
});

}  // namespace
}  // namespace ostrel::bench
