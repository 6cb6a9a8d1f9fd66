// What lies over a text that a player reads.
#pragma once

#include <string>
#include <vector>

namespace ostrel::drive {

// The texts in sight across whose words something is drawn after them: a picture, a panel, a
// spark's reach or another text, each as "「text」 lies beneath what at where". A text that a
// drawing spans whole lies beneath a layer, as a page does beneath a popup's shade, and is not in
// sight; light that is added over a text, as a shine that sweeps a button, or a frame without a
// fill leaves it readable. What an animation carries on its way, as a strip that slides off, passes
// over the words that it crosses.
std::vector<std::string> CoveredTextsInSight();

}  // namespace ostrel::drive
