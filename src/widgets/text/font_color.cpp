/*
 * Turns a template's text into a colour class, either the custom one or a colour packed as
 * 0xRRGGBB without its alpha.
 */
#include "widgets/text/font_color.h"

#include <cmath>

#include "data/common/appli_enum/controls.h"
#include "engine/scene/field_value.h"

namespace ostrel::AppliEnum {

void ParseValue(std::string_view text, FontColorType& value) {
  if (text == "custom") {
    value = FontColorType::custom;
    return;
  }
  const auto color = ostrel::ParseValue<Color>(text);
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  // Channels 1, 0.5 and 0 become 255, 128 and 0, so 0xFF8000.
  value = static_cast<FontColorType>(byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b));
}

}  // namespace ostrel::AppliEnum
