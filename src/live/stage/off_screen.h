// Where effects are shown once before the song, so that their first real showing costs no frame.
#pragma once

#include "engine/core/math.h"

namespace ostrel {

inline constexpr Vec3 kOffScreen{10000, 0, 0};

}  // namespace ostrel
