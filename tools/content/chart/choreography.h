// Decides what two thumbs do to a song. The tune comes first and its pitch chooses the lanes; the
// drums take whichever thumb is free. Nothing is random, so a phrase that returns feels familiar.
#pragma once

#include <vector>

#include "tools/content/chart/chart_style.h"
#include "tools/content/chart/cues.h"
#include "tools/content/chart/gesture.h"

namespace ostrel::content {

// In order of their starts.
std::vector<Gesture> Choreograph(const Cues& cues, const ChartStyle& style);

}  // namespace ostrel::content
