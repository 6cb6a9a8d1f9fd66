// What the live needs of every chart, and what two thumbs can do.
#pragma once

#include <span>

#include "data/master/song_score_data.h"

namespace ostrel::content {

// At the lowest speed a note is this long on its way, and one that is due earlier never appears.
inline constexpr double kLeadInSeconds = 4.5;
// The live ends with the music, so the last note must have been judged by then.
inline constexpr double kLeadOutSeconds = 1;
// Closer than this, a tap that is only a little off takes the wrong note of a lane.
inline constexpr float kSameLaneSeconds = 0.17f;

// Throws std::invalid_argument, naming the first rule that is broken and where.
void CheckChart(std::span<const ScoreData> records, double songSeconds);

}  // namespace ostrel::content
