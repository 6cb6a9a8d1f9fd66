/*
 * Turns linear progress into eased progress, and names into curves. Each family supplies just its
 * "in" curve; Eased mirrors it for "out" and joins two halves for "in-out". Eased and ParseEase
 * share one numbering, family times three plus direction, which ties the table to the order of the
 * enum. Punch is a separate curve that uses Eased between its peaks.
 */
#include "engine/anim/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ostrel {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

float InElastic(float t) {
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
}

// Four arcs of one parabola, each a quarter as high as the next.
float InBounce(float t) {
  constexpr float kSpan = 2.75f;
  // Runs backwards from the landing: t = 1 gives x = 0 and the full height 1. The span is half of
  // the first arc and the whole of the others, 1 + 1 + 0.5 + 0.25.
  const float x = (1 - t) * kSpan;
  const auto arc = [x](float centre, float halfWidth) {
    return halfWidth * halfWidth - (x - centre) * (x - centre);
  };
  // An arc is negative outside its own width, so the maximum picks the one that covers x. At t =
  // 0.5, x is 1.375 and the second arc gives about 0.234.
  return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

struct Family {
  std::string_view name;
  float (*in)(float);
};

// Must keep the order of the families in Ease. The assertion below checks the count, not the
// order.
constexpr std::array<Family, 10> kFamilies = {{
    {"sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"quart", [](float t) { return t * t * t * t; }},
    {"quint", [](float t) { return t * t * t * t * t; }},
    {"expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"back", [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }},
    {"elastic", InElastic},
    {"bounce", InBounce},
}};

enum Direction { In, Out, InOut, DirectionCount };
constexpr std::array<std::string_view, DirectionCount> kPrefixes = {"in-", "out-", "in-out-"};
constexpr int kFirstCurve = static_cast<int>(Ease::InSine);
static_assert(kFirstCurve + kFamilies.size() * DirectionCount == static_cast<int>(Ease::Step));

}  // namespace

float Eased(Ease ease, float progress) {
  // Answering the ends here keeps them exact, since InElastic and "expo" do not quite reach 0 at t
  // = 0.
  if (progress >= 1) return 1;
  if (progress <= 0 || ease == Ease::Step) return 0;
  if (ease == Ease::Linear) return progress;
  // OutBack has index 22: 22 / 3 is 7, "back", and 22 % 3 is 1, Out.
  const int index = static_cast<int>(ease) - kFirstCurve;
  const auto in = kFamilies[index / DirectionCount].in;
  switch (index % DirectionCount) {
    case In:
      return in(progress);
    case Out:
      return 1 - in(1 - progress);
    default:
      // With quad, progress 0.25 gives 0.125 and 0.75 gives 0.875.
      return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
  }
}

std::optional<Ease> ParseEase(std::string_view name) {
  if (name == "linear") return Ease::Linear;
  if (name == "step") return Ease::Step;
  for (int index = 0; index < std::ssize(kFamilies) * DirectionCount; ++index) {
    const std::string_view prefix = kPrefixes[index % DirectionCount];
    // "in-out-sine" also starts with "in-", but the rest, "out-sine", names no family, so the
    // search goes on to the right prefix.
    if (name.starts_with(prefix) &&
        name.substr(prefix.size()) == kFamilies[index / DirectionCount].name) {
      return static_cast<Ease>(kFirstCurve + index);
    }
  }
  return std::nullopt;
}

float Punch(float progress, int swings, float elasticity) {
  if (progress <= 0 || progress >= 1) return 0;
  const auto peak = [=](int swing) {
    // Swing -1 and the last swing have a peak of 0, so the motion starts and ends at rest. With
    // one swing nothing would move at all.
    if (swing < 0 || swing >= swings - 1) return 0.0f;
    const float strength = 1 - static_cast<float>(swing) / static_cast<float>(swings);
    return swing % 2 == 0 ? strength : -strength * elasticity;
  };
  // Swing n lasts n + 1 beats: the first is the sharpest.
  float beat = progress * static_cast<float>(swings * (swings + 1) / 2);
  // With 3 swings there are 6 beats. Progress 0.5 is beat 3; taking off the 1 beat of swing 0
  // leaves 2, the end of swing 1, where the value is -2/3 of `elasticity`.
  int swing = 0;
  while (beat > static_cast<float>(swing + 1)) beat -= static_cast<float>(++swing);
  return std::lerp(peak(swing - 1), peak(swing),
                   Eased(Ease::OutQuad, beat / static_cast<float>(swing + 1)));
}

}  // namespace ostrel
