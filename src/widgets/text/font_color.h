// Lets a template set a colour class: as a colour of the theme ("$pink"), or as "custom".
#pragma once

#include <cstdint>
#include <string_view>

namespace ostrel::AppliEnum {

enum class FontColorType : std::uint32_t;

void ParseValue(std::string_view text, FontColorType& value);

}  // namespace ostrel::AppliEnum
