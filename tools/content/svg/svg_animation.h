// Stops an animated SVG at one moment, since the rasteriser knows nothing of time.
#pragma once

#include <string>
#include <string_view>

namespace ostrel::content {

// Plays <animate> and <animateTransform> with `values`, `keyTimes`, `dur`, `begin` and
// `repeatCount="indefinite"`. An animation holds its first value before it begins and its last
// after it ends, and a transform is added to those before it. Throws std::invalid_argument.
std::string FreezeSvg(std::string_view svg, double seconds);

}  // namespace ostrel::content
