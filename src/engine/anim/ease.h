// The named easing curves.
#pragma once

#include <optional>
#include <string_view>

namespace ostrel {

// Each family stands in the order in, out, in-out.
enum class Ease {
  Linear,
  // clang-format off
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
  // Stays at the start and jumps at the end.
  Step,
};

// How far along a motion is at `progress`, which is clamped to 0..1. The ends are exact.
float Eased(Ease ease, float progress);

// Reads a name as templates write it: "linear", "out-back", "in-out-sine", "step".
std::optional<Ease> ParseEase(std::string_view name);

// A jolt that dies away: 0 at both ends, 1 at its first peak. It turns `swings` times, and
// `elasticity` (0..1) is how far it swings to the other side.
float Punch(float progress, int swings, float elasticity);

}  // namespace ostrel
