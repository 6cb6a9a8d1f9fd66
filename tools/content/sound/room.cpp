#include "tools/content/sound/room.h"

#include <array>

namespace ostrel::content {
namespace {

// Lengths in frames, all prime, so that their repeats never line up into a tone.
constexpr std::array kDiffuserLengths{229, 379, 613};
constexpr std::array kHallLengths{1493, 1949, 2477, 3083};
constexpr float kDiffusion = 0.65f;
constexpr float kHallSeconds = 1.5f;
constexpr float kHallBrightness = 0.6f;
// Low notes would only muddy the hall.
constexpr float kHallLowCut = 250;
constexpr float kEchoFeedback = 0.45f;
constexpr float kEchoBrightness = 0.4f;

class Delay {
 public:
  explicit Delay(FrameCount frames) : _line(frames) {}

  float Oldest() const { return _line[_place]; }
  void Push(float value) {
    _line[_place] = value;
    if (++_place == _line.size()) _place = 0;
  }

  // Smears a sound in time without colouring it.
  float Diffuse(float input) {
    const float oldest = Oldest();
    const float fed = input + kDiffusion * oldest;
    Push(fed);
    return oldest - kDiffusion * fed;
  }

 private:
  std::vector<float> _line;
  std::size_t _place = 0;
};

// A way round the hall, on which the sound gets quieter and duller.
struct HallPath {
  explicit HallPath(int frames)
      : delay(frames),
        gain(FromDecibels(-60 * static_cast<float>(frames) * kFrameSeconds / kHallSeconds)) {}

  float Arriving() {
    dulled += (delay.Oldest() - dulled) * kHallBrightness;
    return dulled * gain;
  }

  Delay delay;
  float gain;
  float dulled = 0;
};

}  // namespace

void AddReverb(std::span<const float> send, Samples& mix) {
  std::vector<Delay> diffusers(kDiffuserLengths.begin(), kDiffuserLengths.end());
  std::vector<HallPath> paths(kHallLengths.begin(), kHallLengths.end());
  Filter lowCut;
  lowCut.Tune(kHallLowCut, 0.7f);

  float* out = mix.data();
  for (const float sent : send) {
    float input = lowCut.Process(sent).high;
    for (Delay& diffuser : diffusers) input = diffuser.Diffuse(input);
    const float a = paths[0].Arriving();
    const float b = paths[1].Arriving();
    const float c = paths[2].Arriving();
    const float d = paths[3].Arriving();
    // Every path feeds every other, with signs that keep the energy as it is.
    paths[0].delay.Push(input + (a + b + c + d) / 2);
    paths[1].delay.Push(input + (a - b + c - d) / 2);
    paths[2].delay.Push(input + (a + b - c - d) / 2);
    paths[3].delay.Push(input + (a - b - c + d) / 2);
    *out++ += (a - c) / 2;
    *out++ += (b - d) / 2;
  }
}

void AddEcho(std::span<const float> send, float seconds, Samples& mix) {
  Delay left(SecondsToFrames(seconds));
  Delay right(SecondsToFrames(seconds));
  float dulled = 0;
  float* out = mix.data();
  for (const float sent : send) {
    const float fromLeft = left.Oldest();
    const float fromRight = right.Oldest();
    // The tiny offset keeps a fading state out of the slow subnormal range.
    dulled += (sent + fromRight * kEchoFeedback + 1e-18f - dulled) * kEchoBrightness;
    left.Push(dulled);
    right.Push(fromLeft * kEchoFeedback);
    *out++ += fromLeft;
    *out++ += fromRight;
  }
}

}  // namespace ostrel::content
