// Draws plain SVG into pixels.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace ostrel::content {

// At `scale` times the size that the root's width and height, or else its view box, give. Other
// files cannot be reached from the text. Any thread may call this.
Bitmap RenderSvg(std::string_view svg, double scale);

// Another version of the drawing libraries may give other pixels.
std::string SvgRendererVersion();

}  // namespace ostrel::content
