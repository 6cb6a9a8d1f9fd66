/*
 * Limits, grows and parses corner radii, treating each corner by itself.
 */
#include "engine/render/corner_radii.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/field_value.h"

namespace ostrel {

CornerRadii CornerRadii::FittedTo(const Rect& rect) const {
  // A rectangle of 100 by 40 allows at most 20. The floor of zero keeps the clamp's bounds in
  // order when a side is negative.
  const float most = std::max(std::min(rect.Width(), rect.Height()) / 2, 0.0f);
  const auto fit = [most](float radius) { return std::clamp(radius, 0.0f, most); };
  return {fit(topLeft), fit(topRight), fit(bottomRight), fit(bottomLeft)};
}

CornerRadii CornerRadii::Grown(float distance) const {
  const auto grow = [distance](float radius) { return std::max(radius + distance, 0.0f); };
  return {grow(topLeft), grow(topRight), grow(bottomRight), grow(bottomLeft)};
}

void ParseValue(std::string_view text, CornerRadii& value) {
  const auto words = SplitWords(text);
  if (words.size() != 1 && words.size() != 4) {
    throw std::invalid_argument("a radius is one number, or one for each corner");
  }
  // With one word, every index wraps to 0, so all corners share it; with four, each takes its own.
  const auto corner = [&](std::size_t i) { return ParseValue<float>(words[i % words.size()]); };
  value = {corner(0), corner(1), corner(2), corner(3)};
}

}  // namespace ostrel
