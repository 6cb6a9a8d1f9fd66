// From the tap that starts a live to the first frame of its stage, as a player waits for it on
// this machine's software renderer: the first time after install, and again with warm files.
#include <algorithm>

#include "benchmarks/support/benchmark.h"
#include "benchmarks/support/game.h"
#include "benchmarks/support/meters.h"
#include "engine/input/input.h"
#include "live/music_ingame_base.h"
#include "tools/drive/target.h"

namespace ostrel::bench {
namespace {

// Enough that the middle one stands for the machine rather than for a busy moment of it.
constexpr int kWarmStarts = 9;
constexpr std::int64_t kFinger = 1;
// A frame at 60 Hz, rounded down.
constexpr double kFrameBudgetMilliseconds = 16;

constexpr const char* kToDeck =
    "tap 宵闇カーテンコール\ntap until quest_deck ダウンロード 決定 OnClickLive\nwait idle\n"
    "tap OnClickStart\nwait open notesspeedsettingview\nwait idle";
// Back to the music selection.
constexpr const char* kRetire =
    "live play nothing until 1\ntap OnClickPause\ntap リタイア\ntap リタイアする\n"
    "wait page quest_music_list\nwait idle";

struct Start {
  double milliseconds = 0;
  // Of the main thread, in the costliest frame on the way.
  double worstFrame = 0;
};

// A quick tap, down in one frame and up in the next, however long frames last: the drive's `tap`
// holds for a time that slow frames would stretch into a long press.
Start StartLive(Game& game) {
  drive::Session& session = game.Session();
  const Vec2 button = drive::AwaitTarget(session, "OnClickOk", drive::Gesture::Press).point;
  const Ref<MusicIngameBase> before = MusicIngameBase::instance;
  const Frames frames = game.Measure([&] {
    Input::Push(TouchEvent{kFinger, TouchAction::Down, button});
    session.RunFrames();
    Input::Push(TouchEvent{kFinger, TouchAction::Up, button});
    session.RunUntil(
        [&] {
          const Ref<MusicIngameBase>& live = MusicIngameBase::instance;
          return live && live != before && live->EndCallBack();
        },
        "the live did not begin");
  });
  return {.milliseconds = Sum(frames.seconds) * 1000,
          .worstFrame = Percentile(frames.milliseconds, 1)};
}

const Benchmark kBenchmark("live-start", [] {
  Game game;
  game.DrawWithDriver();
  game.Play(std::string(kToMusicSelection) + "\n" + kBackHome);
  game.Play(std::string(kToMusicSelection) + "\n" + kToDeck);
  const Start first = StartLive(game);
  std::vector<double> warm;
  std::vector<double> worstFrames;
  for (int round = 0; round < Rounds(kWarmStarts, 1); ++round) {
    game.Play(std::string(kRetire) + "\n" + kToDeck);
    const Start start = StartLive(game);
    warm.push_back(start.milliseconds);
    worstFrames.push_back(start.worstFrame);
  }
  Report("tap to a live's first frame, the first time after install", first.milliseconds, "ms",
         3000);
  Report("tap to a live's first frame, with warm files", Percentile(warm, 0.5), "ms", 1500);
  // The first time, the downloads end on the main thread as well.
  Report("tap to a live's first frame, the first time, worst frame", first.worstFrame, "ms",
         kFrameBudgetMilliseconds);
  // Every warm start does the same work, so what differs between them is the machine.
  Report("tap to a live's first frame, with warm files, worst frame", Percentile(worstFrames, 0.5),
         "ms", kFrameBudgetMilliseconds);
});

}  // namespace
}  // namespace ostrel::bench
