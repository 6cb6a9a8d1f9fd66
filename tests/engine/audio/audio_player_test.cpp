/*
 * Plays cues and generated tones, then compares status, song position and samples with what the
 * stepped frames call for. AudioClockTest runs each case with and without a device and expects the
 * same of both. SimulatedDevice renders through the mixer as engine time passes and keeps one
 * channel, so other tests can check the sound sample by sample. The last test drives a MixedOutput
 * by hand to count heap blocks.
 */
#include "engine/audio/audio_player.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/mixed_output.h"
#include "tests/support/engine_test.h"
#include "tests/support/heap_count.h"
#include "tests/support/sample_media.h"

namespace ostrel {
namespace {

using enum AudioStatus;

// The real mixer, before a punctual device that keeps what it is given.
class SimulatedDevice final : public MixedOutput {
 public:
  static constexpr FrameCount kLatency = 2 * Mixer::kBlockFrames;

  SimulatedDevice() : MixedOutput(kLatency) {}

  void Update(double now) override {
    std::array<float, Mixer::kBlockFrames * kOutputChannels> block{};
    // The number of frames kept is the device's clock. Blocks are rendered until it has passed
    // now, so even an update at time 0 renders one.
    while (FramesToSeconds(std::ssize(left)) <= now) {
      Render(block, FramesToSeconds(std::ssize(left)));
      // Samples of the channels alternate in the block, and the stride picks the first channel of
      // each frame.
      for (std::size_t i = 0; i < block.size(); i += kOutputChannels) left.push_back(block[i]);
    }
    // Streams are refilled here, between rendering and the base update, so the result depends on
    // the stepped time alone.
    RefillStreams();
    MixedOutput::Update(now);
  }

  std::vector<float> left;
};

class AudioTest : public EngineTest {
 protected:
  SimulatedDevice& UseDevice() {
    auto device = std::make_unique<SimulatedDevice>();
    // Taken before the move. The audio system owns the device from then on, and the reference
    // lasts as long as it keeps this output.
    SimulatedDevice& kept = *device;
    GetSystem<AudioSystem>().SetOutput(std::move(device));
    return kept;
  }

  AudioPlayer _player;
};

// A game must not be able to tell whether there is a sound device.
class AudioClockTest : public AudioTest, public testing::WithParamInterface<bool> {
 protected:
  // The device's latency and one buffer.
  static constexpr int kSlack = 17;

  void SetUp() override {
    if (GetParam()) UseDevice();
    GetSystem<AudioSystem>().AddCueSheet("sheet", {"sheet", MakeCueSheetFile({{"song", 3}})});
  }
};

TEST_P(AudioClockTest, FollowsASongFromItsStartThroughAPauseToItsEnd) {
  _player.SetStartTime(1234);
  const AudioPlaybackPtr song = _player.Play("song");
  EXPECT_EQ(_player.Status(), Playing);
  // The position is 0 until a frame has run, not the start time of 1234.
  EXPECT_EQ(song->Milliseconds(), 0);

  Step(30);
  // 1234 + 500 for 30 frames.
  EXPECT_NEAR(song->Milliseconds(), 1734, kSlack);
  const auto paused = song->Milliseconds();
  _player.Pause(true);
  StepSeconds(3);
  EXPECT_EQ(song->Milliseconds(), paused);
  // Pausing stops the clock but leaves the status at Playing.
  EXPECT_EQ(_player.Status(), Playing);

  _player.Pause(false);
  Step(30);
  EXPECT_NEAR(song->Milliseconds(), paused + 500, kSlack);
  for (auto last = song->Milliseconds(); _player.Status() == Playing; last = song->Milliseconds()) {
    Step();
    // A frame lasts 16.67 ms and positions are whole milliseconds, so a step reads as 16 or 17.
    // The frame in which the song ends is left out, since it may be cut short.
    if (_player.Status() == Playing) ASSERT_NEAR(song->Milliseconds() - last, 16.5, 1);
  }
  EXPECT_EQ(_player.Status(), PlayEnd);
  EXPECT_EQ(song->Milliseconds(), 3000);

  _player.Stop();
  EXPECT_EQ(_player.Status(), Stop);
  EXPECT_EQ(song->Milliseconds(), 0);
}

TEST_P(AudioClockTest, StandsStillWhileTheApplicationIsPaused) {
  const AudioPlaybackPtr song = _player.Play("song");
  Step(30);
  Engine::Current().SetPaused(true);
  StepSeconds(5);
  Engine::Current().SetPaused(false);
  Step(30);
  // 60 frames count and the 5 seconds of pause do not. The slack is doubled because the song gets
  // going twice, at its start and after the pause.
  EXPECT_NEAR(song->Milliseconds(), 1000, 2 * kSlack);
}

TEST_P(AudioClockTest, AStartPastTheEndHasEndedAndAnUnknownCuePlaysNothing) {
  EXPECT_EQ(_player.Play("encore"), nullptr);
  EXPECT_EQ(_player.Status(), Stop);
  // The song is 3 seconds long, so this start is exactly its end. The status is PlayEnd at once,
  // without a frame.
  _player.SetStartTime(3000);
  _player.Play("song");
  EXPECT_EQ(_player.Status(), PlayEnd);
}

TEST_P(AudioClockTest, ABusShowsTheLevelOfWhatIsHeardOnIt) {
  AudioSystem& audio = GetSystem<AudioSystem>();
  audio.RegisterProject(AudioProject::Read("desk", AudioProject{{{"voices", 0.5f}}}.Write()));
  _player.SetBus("voices");
  _player.SetVolume(0.8f);
  _player.Play("song");
  Step(10);
  // The bus at 0.5, the player at 0.8 and the song's own 0.5 multiply to 0.2.
  EXPECT_NEAR(audio.PeakLevel("voices"), 0.5f * 0.8f * 0.5f, 0.01f);
  EXPECT_EQ(audio.PeakLevel("music"), 0);
  _player.Stop();
  // The level drops with the stop itself, before another frame runs.
  EXPECT_EQ(audio.PeakLevel("voices"), 0);
}

TEST_P(AudioClockTest, AFloodOfSoundsNeverDisplacesOneOfHigherPriority) {
  _player.SetPriority(255);
  _player.Play("song");
  AudioPlayer taps;
  const auto tap = MakeClip(RisingTone(0.5));
  const AudioPlaybackPtr firstTap = taps.Play(tap);
  for (int frame = 0; frame < 20; ++frame) {
    // Among equals the newcomer wins: every new tap plays, at the cost of earlier ones.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(taps.Play(tap)->Status(), Playing);
    Step();
  }
  // A tap lasts 30 frames and only 20 have passed, so the first one was displaced and did not
  // simply end.
  EXPECT_EQ(firstTap->Status(), Stop);
  EXPECT_EQ(_player.Status(), Playing);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutDevice, AudioClockTest, testing::Bool());

// One case for AudioSamplesTest: the tone's length and channels, where to start in it, and a loop
// in frames if there is one.
struct Stretch {
  double seconds;
  int channels;
  int startMilliseconds;
  std::optional<AudioLoop> loop;
};

class AudioSamplesTest : public AudioTest, public testing::WithParamInterface<Stretch> {};

TEST_P(AudioSamplesTest, TheNextBufferBeginsWithTheVerySampleAskedFor) {
  const Stretch& stretch = GetParam();
  Recording tone = RisingTone(stretch.seconds, stretch.channels);
  tone.loop = stretch.loop;
  const SimulatedDevice& device = UseDevice();
  // Nothing may be stepped between UseDevice and Play, because frame 0 of the device is compared
  // with the sample at the start time.
  _player.SetStartTime(stretch.startMilliseconds);
  _player.Play(MakeClip(tone));
  StepSeconds(1.5);

  double error = 0;
  for (FrameCount frame = 0; frame < std::ssize(device.left); ++frame) {
    // The position in the tone that this output frame should hold, taken back into the loop if
    // there is one. Past the end of a tone without a loop, silence is expected.
    const FrameCount source =
        WrapIntoLoop(stretch.startMilliseconds * kFramesPerMillisecond + frame, tone.loop);
    const float expected = source < tone.Frames() ? tone.samples[source * tone.channels] : 0;
    error += std::pow(device.left[frame] - expected, 2);
  }
  // Being one sample off would give more than this.
  EXPECT_LT(std::sqrt(error / std::ssize(device.left)), 0.012);
}

// 1.5 seconds are played of each. The 0.9 second tone without a loop runs out on the way, and so
// does the 3 second tone started at 2001 ms, after 999 ms.
INSTANTIATE_TEST_SUITE_P(ShortAndStreamed, AudioSamplesTest,
                         testing::Values(Stretch{0.9, 1, 0}, Stretch{0.9, 2, 17, {{4801, 30001}}},
                                         Stretch{3, 2, 0}, Stretch{3, 1, 2001},
                                         Stretch{3, 2, 2347, {{50001, 144000}}}));

TEST_F(AudioTest, OverlappingSoundsAddUpWithoutClippingAndStopWithoutAClick) {
  const SimulatedDevice& device = UseDevice();
  const auto tone = MakeClip(RisingTone(0.9));
  for (int i = 0; i < 4; ++i) _player.Play(tone);
  Step(20);
  // Marks the first frame rendered after the stop. Comparing it with the frame before also covers
  // the step at the stop itself.
  const std::size_t stoppedAt = device.left.size();
  _player.Stop();
  Step(5);

  EXPECT_THAT(std::ranges::max(device.left), testing::AllOf(testing::Gt(0.9), testing::Le(1)));
  for (std::size_t i = stoppedAt; i < device.left.size(); ++i) {
    ASSERT_NEAR(device.left[i], device.left[i - 1], 0.06);
  }
  // The tones last 54 frames and only 25 have passed, so this silence comes from the stop, which
  // reached all four.
  EXPECT_EQ(device.left.back(), 0);
}

// As taps are played in a live: bursts of as many sounds as can play at once, which run to their
// ends, and sounds cut short as soon as they start.
TEST_F(AudioTest, ShortSoundsDecodedAheadTakeNothingFromTheHeap) {
  // SimulatedDevice would not do here: the samples it keeps would themselves take from the heap.
  auto owned = std::make_unique<MixedOutput>(SimulatedDevice::kLatency);
  MixedOutput& output = *owned;
  GetSystem<AudioSystem>().SetOutput(std::move(owned));
  const std::array taps = {MakeClip(RisingTone(0.05)), MakeClip(RisingTone(0.2, 1))};
  // Decoding has to be finished before the count starts.
  Await(GetSystem<AudioSystem>().DecodeAhead({taps.begin(), taps.end()}));

  std::array<float, Mixer::kBlockFrames * kOutputChannels> block{};
  double now = 0;
  float loudest = 0;
  const auto render = [&] {
    output.Render(block, now);
    loudest = std::max(loudest, std::ranges::max(block));
    // Time moves on by one block before the update, so the output learns that the block has been
    // played.
    now += FramesToSeconds(Mixer::kBlockFrames);
    output.Update(now);
  };
  std::vector<std::unique_ptr<OutputVoice>> voices;
  // Reserved before the count starts; clear keeps this room for the later rounds.
  voices.reserve(AudioSystem::kMaxPlaybacks);
  const auto hasEnded = [](const auto& voice) { return voice->HasEnded(); };

  const HeapCount heap;
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < AudioSystem::kMaxPlaybacks; ++i) {
      voices.push_back(output.Start({.clip = taps[i % taps.size()]}, 0.1f, false));
      ASSERT_NE(voices.back(), nullptr);
    }
    // The limit of 100 blocks turns a voice that never ends into a failure below instead of an
    // endless loop.
    for (int i = 0; i < 100 && !std::ranges::all_of(voices, hasEnded); ++i) render();
    ASSERT_TRUE(std::ranges::all_of(voices, hasEnded));
    voices.clear();
    // Twice as many sounds as there are channels, each dropped after one block, so channels have
    // to be free again soon after a cut.
    for (int i = 0; i < 2 * Mixer::kChannelCount; ++i) {
      const auto cut = output.Start({.clip = taps[i % taps.size()]}, 0.1f, false);
      ASSERT_NE(cut, nullptr);
      render();
    }
    render();
  }
  EXPECT_EQ(heap.Blocks(), 0);
  // Shows that sound was really mixed; silence would also have taken nothing from the heap.
  EXPECT_GT(loudest, 0.1f);
}

}  // namespace
}  // namespace ostrel
