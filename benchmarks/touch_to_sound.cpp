// From a finger on a note to the note's sound in what the mixer hands the device.
#include <algorithm>
#include <array>

#include "benchmarks/support/benchmark.h"
#include "benchmarks/support/game.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixed_output.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "live/lanes/lane_keyboard.h"
#include "live/music_ingame_base.h"

namespace ostrel::bench {
namespace {

constexpr int kTaps = 20;
constexpr int kMostBuffers = 100;
// Sixty decibels below full scale.
constexpr float kAudible = 0.001f;

// Really mixes only the sounds that start while it listens, so that the song does not drown them.
class Probe : public AudioOutput {
 public:
  std::unique_ptr<OutputVoice> Start(const ClipRange& range, float gain, bool isPaused) override {
    return (_isListening ? _mixed : *_silent).Start(range, gain, isPaused);
  }

  void Update(double now) override {
    _silent->Update(now);
    _mixed.Update(now);
  }

  // How many buffers the device takes, after the frames that `action` runs, until one sounds.
  int BuffersAfter(const std::function<void()>& action) {
    _isListening = true;
    action();
    _isListening = false;
    int buffers = 1;
    while (buffers < kMostBuffers && !RenderBuffer()) ++buffers;
    // The next touch needs silence.
    for (int quiet = 0; quiet < kMostBuffers;) quiet = RenderBuffer() ? 0 : quiet + 1;
    return buffers;
  }

 private:
  // Whether it sounds. The decoding thread is given no head start.
  bool RenderBuffer() {
    std::array<float, Mixer::kBlockFrames * kOutputChannels> buffer{};
    _mixed.Render(buffer, Time::Now(Clock::Unscaled));
    _mixed.RefillStreams();
    return std::ranges::any_of(buffer, [](float sample) { return std::abs(sample) >= kAudible; });
  }

  MixedOutput _mixed{0};
  std::unique_ptr<AudioOutput> _silent = MakeSilentOutput(Time::Now(Clock::Unscaled));
  bool _isListening = false;
};

int BuffersAfterTap(Game& game, Probe& probe, int lane) {
  const int buffers = probe.BuffersAfter([&] {
    Input::Push(TouchEvent{0, TouchAction::Down, LaneScreenPoint(lane)});
    game.Session().RunFrames();
  });
  Input::Push(TouchEvent{0, TouchAction::Up, LaneScreenPoint(lane)});
  game.Session().RunFrames();
  return buffers;
}

const Benchmark kBenchmark("touch", [] {
  using namespace MusicGameUtil;
  Game game;
  auto output = std::make_unique<Probe>();
  Probe& probe = *output;
  GetSystem<AudioSystem>().SetOutput(std::move(output));
  game.Play("live start 1001 1\nlive play nothing until 0");

  // An empty lane answers too.
  int mostBuffers = BuffersAfterTap(game, probe, 0);
  for (const ScoreData& note : MusicIngameBase::instance->GetScoreData().ScoreDataList) {
    if (_perfectCount == kTaps) break;
    if (NotesType{note.notesType} != NotesType::Tap) continue;
    game.Session().RunUntil([&] { return _musicCurrentTime >= note.time; }, "the song stands");
    mostBuffers = std::max(mostBuffers, BuffersAfterTap(game, probe, note.lineId));
  }
  Require(_perfectCount == kTaps, "the notes are hit");
  Report("touch to sound, after the frame that took it", mostBuffers, "buffers", 1);
});

}  // namespace
}  // namespace ostrel::bench
