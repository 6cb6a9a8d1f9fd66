// How round each corner of a rectangle is.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace ostrel {

struct CornerRadii {
  float topLeft = 0;
  float topRight = 0;
  float bottomRight = 0;
  float bottomLeft = 0;

  static CornerRadii All(float radius) { return {radius, radius, radius, radius}; }
  // No radius is above half of the shorter side, so a large one makes a pill or a circle.
  CornerRadii FittedTo(const Rect& rect) const;
  // Those of the outline that runs `distance` further out.
  CornerRadii Grown(float distance) const;
  bool operator==(const CornerRadii&) const = default;
};

// One number, or four, clockwise from the top left corner.
void ParseValue(std::string_view text, CornerRadii& value);

}  // namespace ostrel
