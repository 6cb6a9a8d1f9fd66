// How far a deck's estimated score fills the way to rank SS, and what it is made of.
#pragma once

#include <array>

#include "data/rules/deck_util.h"

namespace ostrel {

// All in shares of the lowest score of rank SS.
struct ScoreMeter {
  // Where status, skill, artist rank and achievements end; each includes those before it.
  std::array<float, 4> gauges{};
  // Where the ranks C, B, A and S begin.
  std::array<float, 4> markers{};
  bool reachesSs = false;
};

// The lowest scores of the ranks C to SS; 0 for a rank that the song lacks.
using RankScores = std::array<int, 5>;
RankScores RankScoresOf(int musicId, int difficult);

// Empty without a score for rank SS.
ScoreMeter MeasureScore(int scoreAbout, const DeckUtil::DeckScoreData& power,
                        const RankScores& ranks);

}  // namespace ostrel
