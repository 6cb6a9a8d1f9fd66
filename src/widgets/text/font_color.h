// Lets a template set a colour class: as a colour of the theme ("$pink"), or as "custom".
#pragma once

#include <string_view>

#include "data/common/appli_enum/controls.h"

namespace ostrel::AppliEnum {

void ParseValue(std::string_view text, FontColorType& value);

}  // namespace ostrel::AppliEnum
