// Colours from the packed numbers of enumerations and tables.
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/math.h"

namespace ostrel::ColorUtil {

// 0xRRGGBB, or 0xRRGGBBAA when the number needs more than three bytes.
constexpr Color GetColorRGBA(std::uint32_t color) {
  constexpr std::uint32_t kLargestRgb = 0xFFFFFF;
  if (color <= kLargestRgb) return Color::Rgb(color);
  return Color::Rgb(color >> 8, (color & 0xFF) / 255.0f);
}

// For `AppliEnum::ColorType` and `AppliEnum::FontColorType`.
template <class Enum>
  requires std::is_enum_v<Enum>
constexpr Color GetColorRGBA(Enum color) {
  return GetColorRGBA(static_cast<std::uint32_t>(color));
}

}  // namespace ostrel::ColorUtil
