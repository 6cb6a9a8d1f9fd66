/*
 * Simulates an audio device whose callbacks come late by random amounts and whose speed differs
 * slightly from the system's clock, and checks the position that the device clock derives from
 * them. Each simulated frame first delivers the callbacks that are due and then asks for the
 * position heard. A second test drives a real mixer, stops the callbacks for a while and resumes
 * them.
 */
#include <random>

#include <gmock/gmock.h>

#include "engine/audio/device_clock.h"
#include "engine/audio/mixer.h"

namespace ostrel {
namespace {

// Ten minutes of sound without the cost of any.
class EndlessFeed final : public SampleFeed {
 public:
  // Claims a full read without writing a sample, since the tests look at positions and not at
  // sound.
  std::size_t Read(std::span<float> stereo) override { return stereo.size() / kOutputChannels; }
  bool HasEnded() const override { return false; }
};

constexpr FrameCount kLatency = 2 * Mixer::kBlockFrames;
constexpr double kJitter = 0.005;

struct Conditions {
  int framesPerSecond;
  // The device's speed against the system's clock.
  double speed;
};

class MusicClockTest : public testing::TestWithParam<Conditions> {};

TEST_P(MusicClockTest, StaysWithinTwoMillisecondsOfAJitteringDriftingDevice) {
  const auto [framesPerSecond, speed] = GetParam();
  std::mt19937 random(1);
  std::uniform_real_distribution<double> lateness(0, kJitter);
  DeviceClock clock(kLatency);
  FrameCount rendered = 0;
  double nextCallback = lateness(random);

  double worstError = 0;
  double worstStepError = 0;
  double last = -1;
  for (int frame = 1; frame < 600 * framesPerSecond; ++frame) {
    const double now = static_cast<double>(frame) / framesPerSecond;
    while (nextCallback <= now) {
      clock.OnCallback(nextCallback, rendered);
      rendered += Mixer::kBlockFrames;
      // The due time comes from the total rendered, so lateness does not add up from one callback
      // to the next, while the speed does: at 1.001 the device is 0.6 s ahead after ten minutes.
      nextCallback = FramesToSeconds(rendered) / speed + lateness(random);
    }
    // A callback has come before the first frame: it is at most 5 ms late, and even at 144 frames
    // per second that frame is at 6.9 ms.
    const double heard = FramesToSeconds(clock.Advance(now).value());
    ASSERT_GE(heard, last);
    // The first second is left out of the error limits, but not of the check that time never runs
    // backwards.
    if (now > 1) {
      const double truth = now * speed - FramesToSeconds(kLatency);
      worstError = std::max(worstError, std::abs(heard - truth));
      worstStepError = std::max(worstStepError, std::abs(heard - last - speed / framesPerSecond));
    }
    last = heard;
  }
  EXPECT_LT(worstError, 0.002);
  EXPECT_LT(worstStepError, 0.0005);
}

INSTANTIATE_TEST_SUITE_P(Displays, MusicClockTest,
                         testing::Values(Conditions{30, 1.001}, Conditions{30, 0.999},
                                         Conditions{60, 1.001}, Conditions{60, 0.999},
                                         Conditions{144, 1.001}, Conditions{144, 0.999}));

TEST(MusicClockStallTest, WaitsForAStalledDeviceAndThenFollowsItAgain) {
  DeviceClock clock(kLatency);
  Mixer mixer;
  const MixerChannel* song = mixer.Start(std::make_shared<EndlessFeed>(), 1, false);
  std::vector<float> buffer(Mixer::kBlockFrames * kOutputChannels);
  double now = 0;
  const auto played = [&] {
    return FramesToSeconds(song->Played(*clock.Advance(now)).value_or(0));
  };
  const auto run = [&](double seconds) {
    for (const double end = now + seconds; now < end; now += FramesToSeconds(Mixer::kBlockFrames)) {
      // The clock gets the count from before this block is rendered, as in the test above.
      clock.OnCallback(now, mixer.Rendered());
      mixer.Render(buffer);
      played();
    }
  };

  run(1);
  // No callback comes for 0.4 s, so the position must stop near the 1 s that was rendered and not
  // run on to 1.4.
  now += 0.4;
  EXPECT_NEAR(played(), 1, 0.01);
  run(1);
  EXPECT_NEAR(played(), FramesToSeconds(mixer.Rendered() - kLatency), 0.002);
}

}  // namespace
}  // namespace ostrel
