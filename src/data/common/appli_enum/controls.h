// The enumerations of the controls and their colours. Their numbers travel to the server, into
// saves and into bundle names, so none may change.
#pragma once

#include <cstdint>

#include "engine/scene/field_value.h"

namespace ostrel::AppliEnum {

enum class ButtonSeList {
  MAIN,
  SE_BUTTON_POSITIVE,
  SE_BUTTON_NEGATIVE,
  CUSTOM,
  SE_BUTTON_DISABLE,
  SE_SWITCH,
  NONE = 999,
};
enum class ButtonAnimationList { NONE, SCALE, IMAGE };
// The value is the size itself.
enum class FontSize {
  CUSTOM = 0,
  SIZE_14 = 14,
  SIZE_16 = 16,
  SIZE_18 = 18,
  SIZE_20 = 20,
  SIZE_22 = 22,
  SIZE_24 = 24,
  SIZE_26 = 26,
  SIZE_28 = 28,
  SIZE_30 = 30,
};
// The value is the colour as 0xRRGGBB.
enum class ColorType : std::uint32_t {
  black = 0x1E1E1E,
  white = 0xFFFFFF,
  gray = 0x595959,
  light_gray = 0xC6C6C6,
  purple = 0xC154FF,
  pink = 0xFF259B,
  pink2 = 0xFA4BDF,
  blue = 0x00ACF8,
  blue2 = 0x0581EB,
  attribute01 = 0xFF5D51,
  attribute02 = 0xFFED25,
  attribute03 = 0x3ACEF8,
  attribute04 = 0x3CF170,
  difficult_easy = 0x4DBFF4,
  difficult_normal = 0x838AFF,
  difficult_hard = 0xFF55B5,
  difficult_expert = 0xFF9912,
  difficult_special = 0xFCFF0E,
  light_blue = 0x00FFF6,
};
// The value is the palette's colour as 0xRRGGBB, except for `custom`.
enum class FontColorType : std::uint32_t {
  custom = 0x7FFFFFFF,
  black = static_cast<std::uint32_t>(ColorType::black),
  white = static_cast<std::uint32_t>(ColorType::white),
  gray = static_cast<std::uint32_t>(ColorType::gray),
  light_gray = static_cast<std::uint32_t>(ColorType::light_gray),
  purple = static_cast<std::uint32_t>(ColorType::purple),
  pink = static_cast<std::uint32_t>(ColorType::pink),
  pink2 = static_cast<std::uint32_t>(ColorType::pink2),
  blue = static_cast<std::uint32_t>(ColorType::blue),
  blue2 = static_cast<std::uint32_t>(ColorType::blue2),
  attribute01 = static_cast<std::uint32_t>(ColorType::attribute01),
  attribute02 = static_cast<std::uint32_t>(ColorType::attribute02),
  attribute03 = static_cast<std::uint32_t>(ColorType::attribute03),
  attribute04 = static_cast<std::uint32_t>(ColorType::attribute04),
};
enum class BannerSize { S1, S2, S3, L1, L2 };
enum class RankIconType { Type1, Type2 };
enum class OrderBy { ASC, DESC };

}  // namespace ostrel::AppliEnum

namespace ostrel {

// A colour is written in a template as its number.
template <>
inline constexpr bool kReadAsNumber<AppliEnum::FontColorType> = true;
template <>
inline constexpr bool kReadAsNumber<AppliEnum::ColorType> = true;

}  // namespace ostrel
