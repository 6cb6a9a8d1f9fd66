// Writes gestures down as the records of a chart.
#pragma once

#include <span>
#include <vector>

#include "data/master/song_score_data.h"
#include "tools/content/chart/chart_style.h"
#include "tools/content/chart/gesture.h"

namespace ostrel::content {

// `gestures` are in order of their starts. The records are in time order, numbered from 1.
std::vector<ScoreData> Notate(std::span<const Gesture> gestures, const Cues& cues,
                              const ChartStyle& style);

}  // namespace ostrel::content
